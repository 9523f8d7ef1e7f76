#!/usr/bin/env bash
# Runs the unit tests, the soak's own tests, a short soak, every scenario and
# the Qt tests under valgrind's memcheck; any memory error or definite leak
# fails. Use a plain build (not the sanitizers'):
#
#   tests/soak/memcheck.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
memcheck=(valgrind --quiet --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite)
export QT_QPA_PLATFORM=offscreen

run() {
  echo "== $*"
  "${memcheck[@]}" "$@" > /dev/null
}

run "$build/tests/delovar_unit_tests" --gtest_brief=1
run "$build/tests/soak/delovar_soak_tests" --gtest_brief=1
run "$build/tests/soak/delovar-soak" --seed 3 --actions 3000
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for script in tests/scenarios/*.txt; do
  (cd "$scratch" && run "$build/replay/delovar-replay" --check "$OLDPWD/$script")
done
for test in "$build"/tests/qt/delovar_qt_*_test; do
  run "$test"
done
echo "memcheck: no errors"
