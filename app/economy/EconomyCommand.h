#pragma once

#include "app/cli/CommandLine.h"

namespace app {

// `lockup economy`: plays the catalogue's auctions headless through the game's rules and prints what each
// tier costs, fetches and leaves over, as one JSON object; the chart of it goes to `economy.png` in the out
// folder. Returns the exit status: 0, or 1 when nothing could be played or the chart not written.
int RunEconomy(const EconomyOptions& options);

}  // namespace app
