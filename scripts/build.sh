#!/usr/bin/env bash
# Configures and builds the project. Usage: scripts/build.sh [--sanitize | --player] [cmake --build arguments...]
# The developers' build goes to build/: a debug build (the testers' tools on) with the tests and benchmarks.
# --sanitize builds the same with address + undefined-behaviour checks into build-asan/; --player builds the
# game a player gets (no testers' tools, no tests) into build-player/.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOCKUP_DEBUG_BUILD=ON)
case "${1:-}" in
    --sanitize)
        shift
        build_dir=build-asan
        options=(-DCMAKE_BUILD_TYPE=Debug -DLOCKUP_DEBUG_BUILD=ON -DLOCKUP_SANITIZE=ON -DLOCKUP_BUILD_BENCH=OFF)
        ;;
    --player)
        shift
        build_dir=build-player
        options=(-DCMAKE_BUILD_TYPE=Release -DLOCKUP_DEBUG_BUILD=OFF -DLOCKUP_BUILD_TESTS=OFF
                 -DLOCKUP_BUILD_BENCH=OFF)
        ;;
esac

cmake -S . -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir" "$@"
