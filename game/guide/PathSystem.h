#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/PathEvents.h"
#include "sdk/core/singleton/Singleton.h"

// The way-marker target: while a target is set, the path arrows on foot and in the vehicle point the way to
// it, along the streets when a route planner gave its waypoints.
class PathSystem : public VelmoraSDKSlim::Singleton<PathSystem> {
public:
    // True when a path is set, false when it is cleared; the arrows show and hide with it.
    static inline engine::Event<bool>& PathStatus = PathStatusChanged;

    // The player's reference point, handed over by the scene builder.
    engine::Ref<engine::Transform> player;
    // Where the path leads, or empty.
    engine::Ref<engine::Transform> target;
    bool pathStatus = false;
    // The way along the streets to the target, nearest point first; empty leads straight to the target.
    std::vector<glm::vec3> waypoints;
    // Metres left along the way from where it was last planned; nothing while no way is planned.
    std::optional<float> wayLength;
    // How near a waypoint, along both of the town's axes, the walker counts as at it (0: only on it). The
    // planner leaves a waypoint out once the walker is that near, so the length runs into that square and
    // on from where the walker enters it, never through its middle: it then shrinks as the walker walks,
    // with no drop as the waypoint goes.
    float waypointReach = 0.0f;

    void SetPath(engine::Transform& target);
    void DisablePath();
    // A planned way from `from`: its waypoints, and the length left through them to the target.
    void SetWay(const glm::vec3& from, std::vector<glm::vec3> way, float reach = 0.0f);
    // Where an arrow at `from` points: the next waypoint, else the target; nothing without a target.
    std::optional<glm::vec3> NextPoint() const;
    // The length of the way left from `from`, on the level: through the waypoints' squares to the target.
    std::optional<float> RemainingDistance(const glm::vec3& from) const;
};
