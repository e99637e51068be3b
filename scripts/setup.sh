#!/usr/bin/env bash
# Installs every Debian package Glowfix needs to build, test and run.
# Idempotent and non-interactive; safe to run on every build.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libcurl4-openssl-dev libssl-dev libsqlite3-dev zlib1g-dev
  nlohmann-json3-dev libglm-dev libstb-dev libfmt-dev libcli11-dev libcpp-httplib-dev
  librecast-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  fonts-quicksand fonts-mplus fonts-dejavu-core fonts-noto-cjk xvfb xauth ca-certificates sqlite3 python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Tests that drive a browser or inject X events into a window use these when present and skip
# with a message otherwise, so a machine without them still builds and passes.
optional=(chromium xdotool)
wanted=()
for p in "${optional[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || wanted+=("$p")
done
if [ ${#wanted[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get install -y -qq --no-install-recommends "${wanted[@]}" ||
    echo "setup: optional packages not installed: ${wanted[*]} (their tests will skip)"
fi
