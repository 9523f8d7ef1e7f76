#!/usr/bin/env bash
# Installs the Debian 12 packages that the game needs, and only those that are
# missing. Uses sudo when not run as root.
#   scripts/install-packages.sh         building, playing and testing
#   scripts/install-packages.sh --play  building and playing only
#   scripts/install-packages.sh --web   building and serving the browser edition
set -euo pipefail

packages=(
  cmake g++ make
  lld                             # links the code the start runs together, for a lighter start
  qt6-base-dev libgl-dev          # the windows
  libfontconfig-dev               # reading the font configuration early in the start
  qt6-svg-dev                     # the icon written as SVG when building
  qt6-translations-l10n           # Qt's own dialogs in Russian
  fonts-dejavu-core               # Cyrillic text when rendering without a desktop
  fonts-dejavu-extra              # its condensed face, which the windows use
)
web=(
  emscripten node-acorn nodejs  # the rules built to WebAssembly
  esbuild node-typescript       # the page, written in TypeScript
  python3                       # serving the page on this machine
)
if [ "${1:-}" = --web ]; then
  packages+=("${web[@]}")
elif [ "${1:-}" != --play ]; then
  packages+=(
    "${web[@]}"
    chromium chromium-driver python3-selenium  # the page tested in a real browser
    clang-format                  # the code's style, checked by the test command
    libgtest-dev libgmock-dev     # unit tests
    libbenchmark-dev              # benchmarks
    desktop-file-utils appstream  # validating the desktop entry and the metainfo
    dpkg-dev file                 # cpack's Debian package: dpkg-shlibdeps finds its dependencies
    lintian                       # checking the Debian package as Debian checks its own
    xvfb xauth                    # the start-up benchmark on an X11 server of its own (xvfb-run needs xauth)
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
