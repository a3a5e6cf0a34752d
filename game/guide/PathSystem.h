#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "sdk/core/singleton/Singleton.h"

// The way-marker target: while a target is set, the path arrows on foot and in the vehicle point to it.
class PathSystem : public VelmoraSDKSlim::Singleton<PathSystem> {
public:
    // True when a path is set, false when it is cleared; the arrows show and hide with it.
    static inline engine::Event<bool> PathStatus;

    // The player's reference point, kept up to date by the player.
    engine::Ref<engine::Transform> player;
    // Where the path leads, or empty.
    engine::Ref<engine::Transform> target;
    bool pathStatus = false;

    void SetPath(engine::Transform& target);
    void DisablePath();
};
