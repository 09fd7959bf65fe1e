#!/usr/bin/env bash
# Installs what is needed, builds the game and its demo data, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZARVO_TESTS=OFF
cmake --build build -j"$(nproc)"
cd build/game
exec ../zarvo "$@"
