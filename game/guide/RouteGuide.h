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

    // Where the player is led now: a signed-in auction's site; after a win, until its items are aboard, the
    // won unit at the wheel or with the pickup parked by it, else the parked pickup; then the pawn shop. Null
    // when nothing waits.
    static engine::Transform* ShownDestination();
    // While a won unit's items wait to be loaded: the won unit at the wheel or on foot with the pickup parked
    // by it and empty hands, else the parked pickup; null otherwise.
    static engine::Transform* GoodsToLoad();

protected:
    void Start() override;
    void Update() override;
};
