#!/usr/bin/env bash
# Installs every package Longhaul builds, tests and runs with; touches the network only
# when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libcli11-dev
  libbullet-dev
  libsdl2-dev libepoxy-dev libglm-dev libgl1-mesa-dri libegl-mesa0
  libopenal-dev libsndfile1-dev
  libstb-dev libfreetype-dev fonts-dejavu-core
  libicu-dev libssl-dev
  libimgui-dev
  libcairo2-dev
  sox
  espeak-ng fluidsynth fluid-soundfont-gm vorbis-tools
  libboost-graph-dev
  xvfb xauth
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14 lld
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "bootstrap: all ${#packages[@]} packages present"
  exit 0
fi

echo "bootstrap: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
