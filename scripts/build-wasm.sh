#!/usr/bin/env bash
# Builds the rules and delovar-replay to WebAssembly with Debian's emscripten,
# into build/web-engine (or the folder given): build/web-engine/replay/delovar-replay.js,
# which runs under Node as `node delovar-replay.js [--check] [--data DIR] SCRIPT`.
# The rules are compiled as for the browser edition's engine, in the same
# folder, so that the scenarios test what players download.
# Runs at the lowest priority: the build is long and the machine may be shared.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/web-engine}

# emscripten's tools load the JavaScript parser acorn from Debian's node-acorn,
# which a Node from elsewhere does not look for.
if ! node -e 'require("acorn")' 2> /dev/null; then
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi

nice -n 19 emcmake cmake -S . -B "$build" -DDELOVAR_WERROR=ON -DCMAKE_BUILD_TYPE=Release -DDELOVAR_WEB_ENGINE=ON > /dev/null
nice -n 19 cmake --build "$build" --target delovar-replay -j "$(nproc)"
