#!/usr/bin/env bash
# Installs everything Orvalen needs to build, run and test on Debian 12, and the
# further packages named as arguments (scripts/fuzz.sh names what fuzzing needs).
# Returns at once when every package is already present. The export benchmark installs
# the programs it compares against (libvips-tools, imagemagick) itself when it runs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins libgl1-mesa-dev
  libexiv2-dev libraw-dev libmagick++-6.q16-dev libopenjp2-7-dev ghostscript
  libjpeg62-turbo-dev libturbojpeg0-dev
  fonts-dejavu-core
  "$@"
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Missing packages and no sudo: install ${missing[*]} as root." >&2
  exit 1
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
