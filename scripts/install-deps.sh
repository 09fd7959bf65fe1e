#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need.
set -euo pipefail
# One package a line, with what needs it.
PACKAGES=(
  build-essential     # the C and C++ compilers
  cmake               # the build
  pkg-config          # finds SDL2 and the Vorbis encoder for CMake
  ccache              # faster rebuilds (used when present)
  libsdl2-dev         # the engine's window, input and sound output
  libgl-dev           # OpenGL headers and the GLX library of the window back-end
  libopengl-dev       # the OpenGL library CMake's GLVND lookup links
  libgl1-mesa-dri     # software OpenGL, so the window also opens under Xvfb
  libstb-dev          # PNG and Ogg Vorbis decoding, PNG writing (engine, tools)
  libguichan-dev      # the widgets of menus and windows
  libpugixml-dev      # the XML data files
  libgtest-dev        # the tests
  libfreetype-dev     # tools/fonttool renders the demo fonts
  fonts-dejavu-core   # the TrueType fonts the demo fonts are rendered from
  libvorbis-dev       # tools/soundtool encodes the demo music as Ogg Vorbis
  xvfb xauth          # the virtual X server of the window tests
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
