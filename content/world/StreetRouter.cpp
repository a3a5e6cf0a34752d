#include "content/world/StreetRouter.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
// A destination node whose arrival point lies this near the goal is the way in to it: a won unit's
// contents lie some ten metres in from its site's arrival point, often nearer the street behind the site.
constexpr float kArrivalMetres = 14.0f;

// Where a point meets the streets: the nearest point of the nearest street, and that street's two ends.
struct StreetFoot {
    glm::vec3 point{0.0f};
    StreetNode* ends[2] = {nullptr, nullptr};
};

std::optional<StreetFoot> FootOnStreets(const StreetGraph& graph, const glm::vec3& at) {
    std::optional<StreetFoot> best;
    float bestDistance = 0.0f;
    const glm::vec2 p(at.x, at.z);
    for (const auto& ref : graph.nodes) {
        StreetNode* node = ref.Get();
        if (node == nullptr) continue;
        for (const auto& next : node->neighbours) {
            if (next.Get() == nullptr) continue;
            const glm::vec3 a3 = node->transform().position();
            const glm::vec3 b3 = next->transform().position();
            const glm::vec2 a(a3.x, a3.z), b(b3.x, b3.z);
            const float lengthSquared = glm::dot(b - a, b - a);
            const float t =
                lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, b - a) / lengthSquared, 0.0f, 1.0f) : 0.0f;
            const glm::vec2 foot = a + t * (b - a);
            const float distance = glm::length(p - foot);
            if (!best || distance < bestDistance) {
                bestDistance = distance;
                best = StreetFoot{{foot.x, a3.y, foot.y}, {node, next.Get()}};
            }
        }
    }
    return best;
}

float RouteLength(const std::vector<StreetNode*>& route) {
    float length = 0.0f;
    for (std::size_t i = 1; i < route.size(); ++i)
        length += LevelDistance(route[i - 1]->transform().position(), route[i]->transform().position());
    return length;
}

StreetNode* ArrivalNode(const StreetGraph& graph, const glm::vec3& goal) {
    StreetNode* best = nullptr;
    float bestDistance = kArrivalMetres;
    for (const auto& ref : graph.nodes) {
        StreetNode* node = ref.Get();
        if (node == nullptr || node->destination.empty()) continue;
        if (const float d = LevelDistance(node->arrivalPoint, goal); d < bestDistance) {
            bestDistance = d;
            best = node;
        }
    }
    return best;
}

float DistanceToSegment(const glm::vec3& point, const glm::vec3& from, const glm::vec3& to) {
    const glm::vec2 p(point.x, point.z), a(from.x, from.z), b(to.x, to.z);
    const float lengthSquared = glm::dot(b - a, b - a);
    const float t =
        lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, b - a) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * (b - a)));
}

// Within a crossing's square the walker is on both streets, so nothing stands between them and the next
// street (the town's streets run along X and Z).
bool InCrossing(const glm::vec3& at, const glm::vec3& node, float streetHalfWidth) {
    return std::max(std::abs(at.x - node.x), std::abs(at.z - node.z)) < streetHalfWidth;
}

// The way as the arrows show it: the step onto the street is left out once the walker is on it (a walker
// on the pavement is led along the street, not into the middle of the road first); a node is left out once
// the walker stands in its crossing or at it, or is near it and passes it anyway going straight on to the
// next point (a corner is kept until then, so the way never cuts through what stands inside it); a last
// point at the goal is left out too.
std::vector<glm::vec3> Tidy(const std::vector<glm::vec3>& line, const glm::vec3& start, const glm::vec3& goal,
                            float streetHalfWidth) {
    constexpr float kArrivedMetres = 0.5f;
    constexpr float kStraightMetres = 0.5f;
    std::vector<glm::vec3> points;
    for (const glm::vec3& point : line) {
        if (points.empty() || LevelDistance(points.back(), point) >= 0.01f) points.push_back(point);
    }
    std::size_t first = 0;
    if (!points.empty() && LevelDistance(start, points.front()) < std::max(kReachedMetres, streetHalfWidth))
        first = 1;
    while (first < points.size()) {
        const glm::vec3& point = points[first];
        if (InCrossing(start, point, streetHalfWidth)) {
            ++first;
            continue;
        }
        const float distance = LevelDistance(start, point);
        if (distance >= kReachedMetres) break;
        const glm::vec3& next = first + 1 < points.size() ? points[first + 1] : goal;
        if (distance > kArrivedMetres && DistanceToSegment(point, start, next) > kStraightMetres) break;
        ++first;
    }
    std::vector<glm::vec3> way(points.begin() + static_cast<long>(first), points.end());
    if (!way.empty() && LevelDistance(way.back(), goal) < kReachedMetres) way.pop_back();
    return way;
}

}  // namespace

std::vector<glm::vec3> StreetWaypoints(const StreetGraph& graph, const glm::vec3& start,
                                       const glm::vec3& goal) {
    const std::optional<StreetFoot> from = FootOnStreets(graph, start);
    if (!from) return {};
    // The way in to the goal: from the node in front of a destination straight off the street, else
    // from the nearest point of the nearest street.
    StreetFoot to;
    if (StreetNode* arrival = ArrivalNode(graph, goal)) {
        to.point = arrival->transform().position();
        to.ends[0] = arrival;
        // In the destination's forecourt (nearer its arrival point than the street node is), or past it
        // and off the streets on the way to the goal, the walker goes straight in, not back out to the
        // street first. A street behind the site can pass nearer the goal than the node does: from there
        // the way goes round, never through the buildings.
        const float wayIn = LevelDistance(to.point, arrival->arrivalPoint);
        const bool onStreet =
            LevelDistance(start, from->point) < std::max(graph.streetHalfWidth, kReachedMetres);
        if (LevelDistance(start, arrival->arrivalPoint) < wayIn ||
            (!onStreet && LevelDistance(start, goal) < LevelDistance(arrival->arrivalPoint, goal)))
            return {};
    } else if (const std::optional<StreetFoot> foot = FootOnStreets(graph, goal)) {
        to = *foot;
    } else {
        return {};
    }
    // Onto the street, to one end of it, along the streets to one end of the goal's street, then in: of the
    // ends, the pair that makes the shortest walk, so the way never doubles back and its length changes
    // smoothly as the walker passes a corner.
    std::vector<glm::vec3> best;
    float bestLength = std::numeric_limits<float>::max();
    const bool sameStreet =
        to.ends[1] != nullptr && ((from->ends[0] == to.ends[0] && from->ends[1] == to.ends[1]) ||
                                  (from->ends[0] == to.ends[1] && from->ends[1] == to.ends[0]));
    if (sameStreet) {
        bestLength = LevelDistance(start, from->point) + LevelDistance(from->point, to.point) +
                     LevelDistance(to.point, goal);
        best = {from->point, to.point};
    }
    for (StreetNode* first : from->ends) {
        for (StreetNode* last : to.ends) {
            if (first == nullptr || last == nullptr) continue;
            const std::vector<StreetNode*> route = graph.Route(*first, *last);
            if (route.empty()) continue;
            const float length = LevelDistance(start, from->point) +
                                 LevelDistance(from->point, first->transform().position()) +
                                 RouteLength(route) + LevelDistance(last->transform().position(), to.point) +
                                 LevelDistance(to.point, goal);
            // Ties go to the plain walk along one street.
            if (length >= bestLength - 0.01f) continue;
            bestLength = length;
            best.assign({from->point});
            for (const StreetNode* node : route)
                best.push_back(node->transform().position());
            best.push_back(to.point);
        }
    }
    return Tidy(best, start, goal, graph.streetHalfWidth);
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
    path.SetWay(*from, StreetWaypoints(*graph, *from, to), graph->streetHalfWidth);
}

}  // namespace content
