#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/guide/DirectionalArrow.h"

namespace content {

class StreetGraph;

// Keeps the way-marker's waypoints on the streets: a few times a second it plans from where the player is
// now along the street graph to the node nearest the target, so the arrows lead round the buildings and a
// player who wanders off gets a fresh way. It sits on the street graph's object.
class StreetRouter : public engine::Component {
public:
    static constexpr double kReplanSeconds = 0.25;

    void Replan();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A plan is kept while neither end has moved this far, so a player standing still costs nothing.
    static constexpr float kReplanMetres = 0.1f;

    std::optional<glm::vec3> PlayerPoint();

    // The scene's path arrows, found once: the shown one rides with the player.
    std::vector<engine::Ref<DirectionalArrow>> m_Arrows;
    std::optional<glm::vec3> m_PlannedFrom;
    std::optional<glm::vec3> m_PlannedTo;
};

// The waypoints from `start` to `goal` along `graph`: onto the nearest street, the nodes of the shortest
// street walk, and in to the goal from the node in front of it (a destination's) or from the nearest point
// of its street; what the walker stands at or is already on (a street, a crossing, the destination's
// forecourt) and what lies at the goal are left out.
std::vector<glm::vec3> StreetWaypoints(const StreetGraph& graph, const glm::vec3& start,
                                       const glm::vec3& goal);

}  // namespace content
