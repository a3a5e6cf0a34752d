#pragma once

namespace engine {
class Transform;
}

namespace content {

inline constexpr const char* kTabButtonName = "TabButton";

// Adds to the HUD the clock line at the top, right of the level label (texts "timer" and "dayAndWeek", run by
// a HUD component) and the "AUCTIONS" button "TabButton" under the coin counter, which opens the auction
// catalogue.
void BuildHudClockAndTab(engine::Transform& hudRoot);

}  // namespace content
