#pragma once

#include "app/cli/CommandLine.h"

namespace app {

// Runs the game from the splash scene with a fixed simulated frame time, as fast as the machine goes, and
// prints a one-line JSON summary; with --autoplay the bot plays it instead. Returns the process exit status.
int RunHeadless(const RunOptions& options);

}  // namespace app
