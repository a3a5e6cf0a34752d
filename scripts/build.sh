#!/usr/bin/env bash
# Configures and builds the project. Usage: scripts/build.sh [--sanitize] [cmake --build arguments...]
# The normal build goes to build/, the sanitizer build (address + undefined behaviour) to build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    shift
    build_dir=build-asan
    options=(-DCMAKE_BUILD_TYPE=Debug -DLOCKUP_SANITIZE=ON -DLOCKUP_BUILD_BENCH=OFF)
fi

cmake -S . -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir" "$@"
