#pragma once

#include "app/cli/CommandLine.h"

namespace app {

// Runs the game scene headless and prints frame-time figures as one JSON object. Returns the exit status.
int RunBench(const RunOptions& options);

}  // namespace app
