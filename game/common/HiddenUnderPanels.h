#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Keeps a piece of the HUD away while a panel over it is up: the on-screen thumb stick while a panel waits
// for the player's choice (it would show over the panel and walk the player off while they choose; a
// hidden stick lets go of its thumb, so the walk stops too), the guide's lines under the title screen.
class HiddenUnderPanels : public engine::Component {
public:
    engine::Ref<engine::GameObject> hidden;
    std::vector<engine::Ref<engine::GameObject>> panels;

    bool AnyPanelShown() const;

protected:
    // After the frame's updates, so a panel opened this frame hides the piece before the next touch is read.
    void LateUpdate() override;
};
