#include "content/world/StreetRouter.h"

#include "content/world/StreetGraph.h"
#include "content/world/StreetNode.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "game/guide/DirectionalArrow.h"
#include "game/guide/PathSystem.h"

namespace content {

namespace {

float LevelDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// A waypoint this close counts as reached.
constexpr float kReachedMetres = 3.0f;

}  // namespace

std::vector<glm::vec3> StreetWaypoints(const StreetGraph& graph, const glm::vec3& start,
                                       const glm::vec3& goal) {
    StreetNode* from = graph.Nearest(start);
    StreetNode* to = graph.Nearest(goal);
    std::vector<glm::vec3> way;
    if (from == nullptr || to == nullptr) return way;
    for (const StreetNode* node : graph.Route(*from, *to))
        way.push_back(node->transform().position());
    // Already on the street towards the second node, or standing at the first: go on to the second.
    if (!way.empty() && LevelDistance(start, way.front()) < kReachedMetres) way.erase(way.begin());
    if (way.size() >= 2 && LevelDistance(start, way[1]) < LevelDistance(way[0], way[1]))
        way.erase(way.begin());
    // The goal lies before the last node, seen from the one before: stop short of it.
    if (way.size() >= 2 &&
        LevelDistance(goal, way[way.size() - 2]) < LevelDistance(way.back(), way[way.size() - 2]))
        way.pop_back();
    // The goal itself is close: nothing of the streets is needed any more.
    if (!way.empty() && LevelDistance(start, goal) < LevelDistance(start, way.front())) way.clear();
    return way;
}

void StreetRouter::OnEnable() {
    InvokeRepeating(&StreetRouter::Replan, 0.0, kReplanSeconds);
}

void StreetRouter::OnDisable() {
    CancelInvoke(&StreetRouter::Replan);
}

// Where the player is: the shown path arrow rides with them, on foot or at the wheel.
std::optional<glm::vec3> StreetRouter::PlayerPoint() {
    if (m_Arrows.empty()) {
        for (DirectionalArrow* arrow :
             engine::Engine::Get().scenes().FindObjectsOfType<DirectionalArrow>(true))
            m_Arrows.emplace_back(arrow);
    }
    for (const engine::Ref<DirectionalArrow>& arrow : m_Arrows) {
        if (arrow && arrow->gameObject().activeInHierarchy()) return arrow->transform().position();
    }
    if (const engine::Transform* player = PathSystem::Instance().player.Get()) return player->position();
    return std::nullopt;
}

void StreetRouter::Replan() {
    if (PathSystem::IsInstanceNull()) return;
    PathSystem& path = PathSystem::Instance();
    const engine::Transform* target = path.target.Get();
    const StreetGraph* graph = gameObject().GetComponent<StreetGraph>();
    const std::optional<glm::vec3> from = PlayerPoint();
    if (target == nullptr || !from || graph == nullptr) return;
    const glm::vec3 to = target->position();
    const auto near = [](const std::optional<glm::vec3>& planned, const glm::vec3& now) {
        return planned && glm::distance(*planned, now) < kReplanMetres;
    };
    if (near(m_PlannedFrom, *from) && near(m_PlannedTo, to)) return;
    m_PlannedFrom = *from;
    m_PlannedTo = to;
    path.SetWay(*from, StreetWaypoints(*graph, *from, to));
}

}  // namespace content
