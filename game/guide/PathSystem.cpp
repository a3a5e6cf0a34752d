/*
 * Holds the way-marker's target with the planned waypoints to it, and measures the way left.
 * SetPath and DisablePath drop the earlier plan before they raise PathStatus, so listeners see the
 * new state. SetWay then stores a plan and measures it through RemainingDistance.
 */
#include "game/guide/PathSystem.h"

#include <algorithm>

namespace {

float LevelDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Where a walker at `from` heading for `point` enters the square of `reach` around it: the square's point
// nearest to them (the walker's own place once inside).
glm::vec3 EntryInto(const glm::vec3& from, const glm::vec3& point, float reach) {
    return {std::clamp(from.x, point.x - reach, point.x + reach), point.y,
            std::clamp(from.z, point.z - reach, point.z + reach)};
}

}  // namespace

void PathSystem::SetPath(engine::Transform& newTarget) {
    pathStatus = true;
    target = newTarget;
    waypoints.clear();
    wayLength.reset();
    PathStatus.Raise(true);
}

void PathSystem::DisablePath() {
    target.Reset();
    waypoints.clear();
    wayLength.reset();
    pathStatus = false;
    PathStatus.Raise(false);
}

std::optional<glm::vec3> PathSystem::NextPoint() const {
    const engine::Transform* to = target.Get();
    if (to == nullptr) return std::nullopt;
    return waypoints.empty() ? to->position() : waypoints.front();
}

std::optional<float> PathSystem::RemainingDistance(const glm::vec3& from) const {
    const engine::Transform* to = target.Get();
    if (to == nullptr) return std::nullopt;
    float length = 0.0f;
    glm::vec3 at = from;
    for (const glm::vec3& point : waypoints) {
        // With a reach of 2, a walker at x 0 heading for a waypoint at x 10 is measured to x 8,
        // and the next leg starts there. Inside the square the leg adds 0.
        const glm::vec3 entry = EntryInto(at, point, waypointReach);
        length += LevelDistance(at, entry);
        at = entry;
    }
    return length + LevelDistance(at, to->position());
}

void PathSystem::SetWay(const glm::vec3& from, std::vector<glm::vec3> way, float reach) {
    waypoints = std::move(way);
    // A negative reach would give std::clamp a low bound above its high one, which is undefined.
    // Both members must be set before RemainingDistance reads them.
    waypointReach = std::max(0.0f, reach);
    wayLength = RemainingDistance(from);
}
