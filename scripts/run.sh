#!/usr/bin/env bash
# Installs what the project needs, builds the game and starts it. Arguments go to `lockup`
# (see README.md): with none, the game plays in a window, or runs its headless demo without a display.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh --target lockup
exec build/app/lockup "$@"
