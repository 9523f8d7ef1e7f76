#!/usr/bin/env bash
# Installs what is missing, then builds the game twice, plainly and under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test in both;
# the plain build's tests also make the Debian package and check it, and run
# every scenario with the rules built to WebAssembly too, under Node.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
scripts/check-format.sh

jobs=$(nproc)
echo "=== WebAssembly build ==="
scripts/build-wasm.sh build/wasm
export QT_QPA_PLATFORM=offscreen
for variant in plain sanitize; do
  flags=(-DDELOVAR_WERROR=ON -DCMAKE_BUILD_TYPE=Debug)
  if [ "$variant" = plain ]; then
    flags+=(-DDELOVAR_WASM_REPLAY="$PWD/build/wasm/replay/delovar-replay.js")
  else
    flags+=(-DDELOVAR_SANITIZE=ON)
  fi
  echo "=== $variant build ==="
  cmake -S . -B "build/$variant" "${flags[@]}" > /dev/null
  cmake --build "build/$variant" -j "$jobs"
  ctest --test-dir "build/$variant" -j "$jobs" --output-on-failure
done
