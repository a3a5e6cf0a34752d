#pragma once

#include "app/cli/CommandLine.h"

namespace app {

// Plays in a window (SDL2 + OpenGL), paced to the game's target frame rate, or saves a screenshot at a game
// time. Without a display, playing falls back to the headless autoplay demo and a screenshot fails. Returns
// the exit status.
int RunInWindow(const RunOptions& options);

}  // namespace app
