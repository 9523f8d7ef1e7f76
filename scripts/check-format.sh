#!/usr/bin/env bash
# Fails when a C++ file of the sources differs from .clang-format's style.
# Fix with: scripts/check-format.sh --fix
# Works in a git checkout (the files git tracks) and in a source tree without
# git, such as a release tarball (every .cpp and .h outside build folders).
set -euo pipefail
cd "$(dirname "$0")/.."

sources() {
  if command -v git > /dev/null && git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h'
  else
    find . -path ./build -prune -o -path './build-*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
  fi
}

if [ "${1:-}" = --fix ]; then
  sources | xargs -0 clang-format -i
else
  sources | xargs -0 clang-format --dry-run --Werror
fi
