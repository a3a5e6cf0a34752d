#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// The road traffic's anchor: the traffic lives around the player it is told to follow, the walking player or
// the car being driven. The player is handed over whenever the player changes body.
class TrafficComponent : public Component {
public:
    // The transform the traffic follows, or null when none is set or it was destroyed.
    Transform* player() const { return m_Player.Get(); }
    void SetPlayer(Transform* player) { m_Player = player; }

private:
    Ref<Transform> m_Player;
};

}  // namespace engine
