#!/usr/bin/env bash
# Builds the browser edition's engine with Debian's emscripten into BUILD_DIR
# (default build/web-engine) and copies delovar.js and delovar.wasm to OUT_DIR
# (default build/web). Runs at a low priority: the machine may be shared.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/web-engine}
out=${2:-build/web}

# emscripten's tools load the JavaScript parser acorn from Debian's node-acorn,
# which a Node from elsewhere does not look for.
if ! node -e 'require("acorn")' 2> /dev/null; then
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi

nice -n 10 emcmake cmake -S . -B "$build" -DDELOVAR_WERROR=ON -DCMAKE_BUILD_TYPE=Release -DDELOVAR_WEB_ENGINE=ON \
  > /dev/null
nice -n 10 cmake --build "$build" --target delovar-web -j "$(nproc)"
mkdir -p "$out"
cp "$build/web/engine/delovar.js" "$build/web/engine/delovar.wasm" "$out/"
