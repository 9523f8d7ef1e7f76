#!/usr/bin/env bash
# Installs what is missing, then builds the game twice, plainly and under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test in both;
# the plain build's tests also make the Debian package and check it, run
# every scenario with the rules built to WebAssembly too, under Node, and test
# the browser edition's engine under Node and its page in headless chromium.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
scripts/check-format.sh

jobs=$(nproc)
echo "=== browser edition and the WebAssembly replay ==="
scripts/build-web.sh build/web
scripts/build-wasm.sh build/web-engine
export QT_QPA_PLATFORM=offscreen
for variant in plain sanitize; do
  flags=(-DDELOVAR_WERROR=ON -DCMAKE_BUILD_TYPE=Debug)
  if [ "$variant" = plain ]; then
    flags+=(-DDELOVAR_WASM_REPLAY="$PWD/build/web-engine/replay/delovar-replay.js"
            -DDELOVAR_WEB_DIR="$PWD/build/web")
  else
    flags+=(-DDELOVAR_SANITIZE=ON)
  fi
  echo "=== $variant build ==="
  cmake -S . -B "build/$variant" "${flags[@]}" > /dev/null
  cmake --build "build/$variant" -j "$jobs"
  ctest --test-dir "build/$variant" -j "$jobs" --output-on-failure
done
