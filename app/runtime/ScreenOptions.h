#pragma once

#include "app/cli/CommandLine.h"

namespace engine {
class Screen;
}

namespace app {

// Gives the headless screen the size asked for (a window sets its own from its pixels) and the screen the
// safe area asked for, as a phone with a notch would report it.
void ApplyScreenOptions(const RunOptions& options, engine::Screen& screen, bool headless);

}  // namespace app
