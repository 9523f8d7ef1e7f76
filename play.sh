#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
#   ./play.sh                    the desktop game
#   ./play.sh --web [--port N]   the browser edition, served on
#                                http://127.0.0.1:N/ (8765 unless given)
set -euo pipefail
cd "$(dirname "$0")"

web=false
port=8765
while [ $# -gt 0 ]; do
  case "$1" in
    --web) web=true ;;
    --port)
      [ $# -ge 2 ] || { echo "--port needs a number" >&2; exit 2; }
      port=$2
      shift ;;
    *) echo "usage: ./play.sh [--web [--port N]]" >&2; exit 2 ;;
  esac
  shift
done
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "--port takes a number from 1 to 65535, not \"$port\"" >&2
  exit 2
fi

if $web; then
  scripts/install-packages.sh --web
  scripts/build-web.sh build/web
  exec scripts/serve_web.py build/web "$port"
fi
scripts/install-packages.sh --play
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDELOVAR_TESTS=OFF > /dev/null
cmake --build build/release -j "$(nproc)"
exec build/release/app/delovar
