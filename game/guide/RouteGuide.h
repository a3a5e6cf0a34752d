#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavigationMarkers.h"

namespace engine {
class Transform;
}

// Leads the player to where the game shows a location marker: the site of the auction the player signed in to
// (its marker shows until the player arrives), else the pawn shop (its marker shows from a win until the
// player arrives). The path follows the shown marker and is cleared while none is shown; it changes only when
// the destination does. The navigation markers take the path's target, so the way shows at the wheel too.
class RouteGuide : public engine::Component {
public:
    // Scene data: found in the scene on the first frame when not set.
    engine::Ref<engine::NavigationMarkers> navigationMarkers;

    // The location marker the player is led to now (the site's before the shop's), or null when none shows.
    static engine::Transform* ShownDestination();

protected:
    void Start() override;
    void Update() override;
};
