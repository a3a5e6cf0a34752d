#pragma once

#include "app/cli/CommandLine.h"

namespace app {

// `lockup --headless --autoplay`: the game from the splash scene with a fixed simulated frame time, played by
// the bot until it has won, lost or given up. Its step lines and, last, its JSON summary go to standard
// output. Returns the bot's exit status (0 won, 1 lost, 3 failed).
int RunAutoplayHeadless(const RunOptions& options);

}  // namespace app
