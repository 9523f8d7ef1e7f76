#!/usr/bin/env bash
# Lists the game's functions that run from the program's start to its main
# window painted, both start questions answered, into app/start_functions.txt,
# for the linker to lay them out together (cmake/StartOrder.cmake). Run it on
# an optimised build with the benchmarks when the start changes much; a
# function missing from the list, or one listed that no longer exists, costs
# only memory at the start, never correctness.
#
#   scripts/list-start-functions.sh build/release
set -euo pipefail
build=$(realpath "${1:?usage: scripts/list-start-functions.sh BUILD}")
cd "$(dirname "$0")/.."
probe=$build/bench/delovar-startup-probe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The probe answers the questions with their defaults and ends at the first
# paint. The keeping thread may or may not keep the new game before then, so
# the list takes every function of a few runs; on an X11 server too (where
# xvfb-run is installed), which paints the questions' boxes.
run_probe() {  # PLATFORM RUN [WRAPPER...]
  local platform=$1 run=$2
  shift 2
  "$@" env XDG_DATA_HOME="$work/data-$platform-$run" QT_QPA_PLATFORM="$platform" \
    valgrind --tool=callgrind --demangle=no --compress-strings=no --callgrind-out-file="$work/calls-$platform-$run" \
    "$probe" > /dev/null 2>&1
}
for run in 1 2 3; do run_probe offscreen $run; done
if command -v xvfb-run > /dev/null; then
  for run in 1 2 3; do run_probe xcb $run xvfb-run -a -s "-screen 0 1280x1024x24"; done
else
  echo "no xvfb-run: the start on an X11 server is not listed" >&2
fi
# Callgrind marks a function's recursive calls "name'2".
sed -n "s/^fn=\([^']*\).*/\1/p" "$work"/calls* | LC_ALL=C sort -u > "$work/run"
nm --defined-only "$probe" | awk '$2 ~ /^[tTwW]$/ { print $3 }' | LC_ALL=C sort -u > "$work/defined"
LC_ALL=C comm -12 "$work/run" "$work/defined" > app/start_functions.txt
echo "app/start_functions.txt: $(wc -l < app/start_functions.txt) functions"
