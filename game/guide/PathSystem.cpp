#include "game/guide/PathSystem.h"

namespace {

float LevelDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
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
        length += LevelDistance(at, point);
        at = point;
    }
    return length + LevelDistance(at, to->position());
}

void PathSystem::SetWay(const glm::vec3& from, std::vector<glm::vec3> way) {
    waypoints = std::move(way);
    wayLength = RemainingDistance(from);
}
