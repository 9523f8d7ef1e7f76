#!/usr/bin/env bash
# Builds the browser edition into one static folder, build/web (or the folder
# given), that any web server can serve as it is: the rules compiled to
# WebAssembly with Debian's emscripten, the pictures drawn by the desktop's
# own drawing code and written as SVG, and the page built with esbuild.
# Each part builds in a folder of its own under build/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/web}
mkdir -p "$out"
scripts/build-web-engine.sh build/web-engine "$out"
scripts/build-web-pictures.sh build/web-pictures "$out"
scripts/build-web-page.sh "$out"
