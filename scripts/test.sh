#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the whole test suite through CTest.
# Usage: scripts/test.sh [--sanitize]   (--sanitize: the address + undefined-behaviour build)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh "$@"
build_dir=build
[ "${1:-}" = "--sanitize" ] && build_dir=build-asan
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
