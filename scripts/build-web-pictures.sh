#!/usr/bin/env bash
# Writes the browser edition's pictures, drawn by the desktop's own code:
#   scripts/build-web-pictures.sh PLAIN_BUILD_DIR OUT_DIR
# builds delovar-pictures-svg alone in the native CMake build folder given
# (configuring it first if it is new) and runs it, giving OUT_DIR/pictures/*.svg
# and OUT_DIR/icons/*.png.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 PLAIN_BUILD_DIR OUT_DIR" >&2
  exit 2
fi
build=$1
out=$2
source=$(cd "$(dirname "$0")/.." && pwd)

if [ ! -f "$build/CMakeCache.txt" ]; then
  nice -n 10 cmake -S "$source" -B "$build" -DDELOVAR_WERROR=ON -DCMAKE_BUILD_TYPE=Release -DDELOVAR_TESTS=OFF > /dev/null
fi
nice -n 10 cmake --build "$build" --target delovar-pictures-svg -j "$(nproc)"
"$build/tools/pictures-svg/delovar-pictures-svg" "$out"
