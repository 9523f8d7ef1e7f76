#!/usr/bin/env bash
# Fuzzes the saved-game loader with libFuzzer for SECONDS (default 600),
# starting from a few valid saved games. Needs clang (Debian's clang-14
# brings the libFuzzer runtime). Findings land in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DDELOVAR_FUZZ=ON -DDELOVAR_QT=OFF -DDELOVAR_TESTS=OFF > /dev/null
cmake --build build-fuzz -j2 --target saved_game_fuzzer make_seeds
mkdir -p build-fuzz/corpus build-fuzz/findings
build-fuzz/tests/fuzz/make_seeds build-fuzz/corpus
exec build-fuzz/tests/fuzz/saved_game_fuzzer -max_total_time="$seconds" -max_len=8192 \
     -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus
