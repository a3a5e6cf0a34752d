#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Keeps the on-screen thumb stick away while a panel that waits for the player's choice is up (the
// catalogue, the site's START and LEAVE, the pawn shop, the tool tray): it would show over the panel and
// walk the player off while they choose. A hidden stick lets go of its thumb, so the walk stops too.
class ThumbStickHider : public engine::Component {
public:
    engine::Ref<engine::GameObject> stick;
    std::vector<engine::Ref<engine::GameObject>> panels;

    bool AnyPanelShown() const;

protected:
    // After the frame's updates, so a panel opened this frame hides the stick before the next touch is read.
    void LateUpdate() override;
};
