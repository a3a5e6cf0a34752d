#pragma once

#include "engine/core/Component.h"

namespace engine {

// The input system's per-player component as game code addresses it. Our input has one control scheme per
// platform and never switches schemes on its own, so the switch is only kept and reported.
class PlayerInput : public Component {
public:
    bool neverAutoSwitchControlSchemes() const { return m_NeverAutoSwitch; }
    void SetNeverAutoSwitchControlSchemes(bool never) { m_NeverAutoSwitch = never; }

private:
    bool m_NeverAutoSwitch = false;
};

}  // namespace engine
