#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need.
set -euo pipefail
PACKAGES=(
  build-essential cmake pkg-config ccache
  libsdl2-dev libsdl2-mixer-dev libgl-dev libopengl-dev libgl1-mesa-dri
  libstb-dev libguichan-dev libpugixml-dev libgtest-dev
  libfreetype-dev fonts-dejavu-core libvorbis-dev sox
  xvfb xauth
)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
