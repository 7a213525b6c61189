#!/usr/bin/env bash
# Installs what is missing, builds the game, its data, icons and man page, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSAROK_BENCH=OFF
cmake --build build --target tessarok tessarok_data tessarok_icons tessarok_man
exec ./build/tessarok --data build/data "$@"
