#!/bin/sh
# Builds the browser edition's page into OUT_DIR: index.html, app.js,
# style.css, manifest.webmanifest and sw.js. The types are checked first
# (tsc --noEmit), then esbuild bundles the TypeScript. The service worker
# lists every file in OUT_DIR when it is written and is versioned by their
# hash, so build the page after the engine and the pictures (or again).
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 OUT_DIR" >&2
    exit 2
fi
out=$1
here=$(cd "$(dirname "$0")/.." && pwd)
page=$here/web/page
mkdir -p "$out"

tsc --noEmit -p "$page/tsconfig.json"
esbuild "$page/src/main.ts" --bundle --minify --format=iife --target=es2020 --log-level=warning \
    --outfile="$out/app.js"
cp "$page/index.html" "$page/style.css" "$page/manifest.webmanifest" "$out/"

# Every file of the folder but the worker itself, and a hash of them all.
files=$(cd "$out" && find . -type f ! -name sw.js ! -name '*.map' | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$out" && printf '%s\n' "$files" | xargs sha256sum | sha256sum | cut -c1-16)
list=$(printf '%s\n' "./" $files | sed 's/.*/"&"/' | paste -sd, -)
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[$list]|" "$page/sw.js" > "$out/sw.js"
