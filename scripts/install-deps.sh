#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git dpkg-dev file
  libsdl2-dev libsdl2-gfx-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpng-dev libjpeg-dev libfontconfig-dev fonts-liberation fonts-dejavu-core
  libcli11-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev libcairo2-dev libenet-dev
  clang libclang-rt-14-dev lintian appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
