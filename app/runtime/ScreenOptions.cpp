/*
 * Applies the requested size only when headless, and the requested safe area in both cases.
 */
#include "app/runtime/ScreenOptions.h"

namespace app {

void ApplyScreenOptions(const RunOptions& options, engine::Screen& screen, bool headless) {
    if (headless && options.size) screen.SetSize(options.size->width, options.size->height);
    if (options.safeArea) screen.SetSafeAreaInsets(*options.safeArea);
}

}  // namespace app
