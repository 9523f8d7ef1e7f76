#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing the game
# need, and only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev libgl-dev          # the windows
  libfontconfig-dev               # reading the font configuration early in the start
  qt6-svg-dev                     # the icon written as SVG when building
  qt6-translations-l10n           # Qt's own dialogs in Russian
  libgtest-dev libgmock-dev       # unit tests
  libbenchmark-dev                # benchmarks
  fonts-dejavu-core               # Cyrillic text when rendering without a desktop
  fonts-dejavu-extra              # its condensed face, which the windows use
  desktop-file-utils appstream    # validating the desktop entry and the metainfo
  dpkg-dev file                   # cpack's Debian package: dpkg-shlibdeps finds its dependencies
  xvfb                            # the start-up benchmark on an X11 server of its own
)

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
