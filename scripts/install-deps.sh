#!/usr/bin/env bash
# Installs every Debian package the project builds, runs or tests with. Safe to run again:
# packages already present are skipped, so a second run installs nothing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsqlite3-dev nlohmann-json3-dev libglm-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libbullet-dev
    libsdl2-dev
    libcurl4-openssl-dev libcpp-httplib-dev
    libstb-dev fonts-dejavu-core
    libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
    libepoxy-dev xvfb xauth libgl1-mesa-dri libegl-mesa0
    xdotool x11-utils
    libegl1 libgles2
    clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
