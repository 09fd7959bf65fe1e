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
# apt-get gives up at once (exit code 100) when another package manager
# holds its lock, as on a fresh machine busy with its own updates: wait for
# it up to five minutes, and say so.
LOCK_WAIT_SECONDS=${LOCK_WAIT_SECONDS:-300}
apt_get() {
  local waited=0 out rc
  while true; do
    rc=0
    out=$($SUDO apt-get "$@" 2>&1) || rc=$?
    if [ $rc -eq 0 ]; then
      printf '%s\n' "$out"
      return 0
    fi
    if [ $rc -ne 100 ] || ! grep -qi "lock" <<<"$out" || [ "$waited" -ge "$LOCK_WAIT_SECONDS" ]; then
      printf '%s\n' "$out" >&2
      return $rc
    fi
    if [ "$waited" -eq 0 ]; then
      echo "install-deps: another package manager holds the lock; waiting for it up to $((LOCK_WAIT_SECONDS / 60)) minutes..." >&2
    fi
    sleep 5
    waited=$((waited + 5))
  done
}
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
fi
