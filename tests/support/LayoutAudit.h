#pragma once

#include <string>
#include <vector>

namespace engine {
class Screen;
}
namespace engine::ui {
class UiFrame;
}

namespace testing_support {

// What a player would see wrong with the laid-out interface on this screen: an element reaching out of the
// safe area (under a notch or off the edge), or two controls of one canvas (buttons, the stick, the pads)
// lying over one another where a finger can reach both. Backgrounds that cover the screen, and what lies
// under one that takes touches, are left out, as are parts clipped by a scroll view's mask. One line per
// fault, naming the elements.
std::vector<std::string> AuditLayout(const engine::ui::UiFrame& frame, const engine::Screen& screen);

}  // namespace testing_support
