#!/usr/bin/env bash
# Installs what the project needs, builds the game and starts it. Arguments go to `lockup` (see README.md):
# with none, the game plays in a window, or runs its headless demo without a display.
# Usage: scripts/run.sh [--debug] [lockup arguments...]
# The player's game is built (build-player/); --debug builds and starts the debug build with the testers'
# tools instead (build/).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
if [ "${1:-}" = "--debug" ]; then
    shift
    scripts/build.sh --target lockup
    exec build/app/lockup "$@"
fi
scripts/build.sh --player --target lockup
exec build-player/app/lockup "$@"
