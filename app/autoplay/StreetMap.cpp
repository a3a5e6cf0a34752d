/*
 * Holds the streets as nodes that refer to each other by index, and plans over them. Route ties
 * the parts together: it finds the nodes nearest to both ends, has FindPath join them, and turns
 * the result into positions ending at the goal. Nodes are only ever appended, so an index stays
 * valid once given out.
 */
#include "app/autoplay/StreetMap.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "app/autoplay/Steering.h"

namespace app::autoplay {

namespace {
// Metres from a street's middle line that still count as standing on that street.
constexpr float kOnStreetDistance = 3.0f;

float DistanceToSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 p(point.x, point.z);
    const glm::vec2 from(a.x, a.z);
    const glm::vec2 along = glm::vec2(b.x, b.z) - from;
    const float lengthSquared = glm::dot(along, along);
    // Clamping keeps the closest point within the segment: for a street from x=0 to x=10, a point
    // at x=12 is measured from the end, 2 m away. Two ends at the same spot would divide by zero,
    // so t is then 0.
    const float t =
        lengthSquared > 0.0f ? std::clamp(glm::dot(p - from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (from + along * t));
}
}  // namespace

int StreetMap::AddNode(std::string name, const glm::vec3& position) {
    m_Nodes.push_back(Node{std::move(name), position, {}});
    return static_cast<int>(m_Nodes.size()) - 1;
}

void StreetMap::Connect(int a, int b) {
    const int count = static_cast<int>(m_Nodes.size());
    if (a == b || a < 0 || b < 0 || a >= count || b >= count) return;
    auto link = [this](int from, int to) {
        std::vector<int>& list = m_Nodes[static_cast<std::size_t>(from)].neighbours;
        // Joining the same pair again adds nothing.
        if (std::find(list.begin(), list.end(), to) == list.end()) list.push_back(to);
    };
    link(a, b);
    link(b, a);
}

std::optional<int> StreetMap::NearestNode(const glm::vec3& point) const {
    std::optional<int> nearest;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < m_Nodes.size(); ++i) {
        const float distance = LevelDistance(m_Nodes[i].position, point);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

std::optional<std::vector<int>> StreetMap::FindPath(int from, int to) const {
    const int count = static_cast<int>(m_Nodes.size());
    if (from < 0 || to < 0 || from >= count || to >= count) return std::nullopt;
    const auto at = [this](int index) { return m_Nodes[static_cast<std::size_t>(index)].position; };
    std::vector<float> cost(m_Nodes.size(), std::numeric_limits<float>::max());
    std::vector<int> cameFrom(m_Nodes.size(), -1);
    using Entry = std::pair<float, int>;  // estimated total, node
    // std::greater puts the smallest estimate on top. A node is queued again whenever a cheaper
    // way to it turns up; its older entries do no harm, because they can no longer improve a
    // neighbour's cost.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<std::size_t>(from)] = 0.0f;
    open.emplace(LevelDistance(at(from), at(to)), from);
    while (!open.empty()) {
        const int node = open.top().second;
        open.pop();
        // The straight-line estimate never exceeds the length left along the streets, so the first
        // time the goal is taken out its cost is final.
        if (node == to) break;
        for (int next : m_Nodes[static_cast<std::size_t>(node)].neighbours) {
            const float through = cost[static_cast<std::size_t>(node)] + LevelDistance(at(node), at(next));
            if (through >= cost[static_cast<std::size_t>(next)]) continue;
            cost[static_cast<std::size_t>(next)] = through;
            cameFrom[static_cast<std::size_t>(next)] = node;
            open.emplace(through + LevelDistance(at(next), at(to)), next);
        }
    }
    // The start has no predecessor either, so a path from a node to itself must not be taken for
    // an unreachable one.
    if (from != to && cameFrom[static_cast<std::size_t>(to)] < 0) return std::nullopt;
    std::vector<int> path{to};
    // Predecessors lead from the goal back to the start, hence the reversal afterwards.
    while (path.back() != from)
        path.push_back(cameFrom[static_cast<std::size_t>(path.back())]);
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<std::vector<glm::vec3>> StreetMap::Route(const glm::vec3& start, const glm::vec3& goal) const {
    const std::optional<int> entry = NearestNode(start);
    const std::optional<int> exit = NearestNode(goal);
    if (!entry || !exit) return std::vector<glm::vec3>{goal};
    const std::optional<std::vector<int>> path = FindPath(*entry, *exit);
    if (!path) return std::nullopt;
    std::vector<glm::vec3> waypoints;
    for (int node : *path)
        waypoints.push_back(m_Nodes[static_cast<std::size_t>(node)].position);
    // Standing on the street between the first two waypoints already, the first one would be a step back.
    if (waypoints.size() >= 2 && DistanceToSegment(start, waypoints[0], waypoints[1]) < kOnStreetDistance &&
        LevelDistance(start, waypoints[1]) < LevelDistance(waypoints[0], waypoints[1])) {
        // With waypoints at x=0 and x=10, a start at x=4 drops the first. A start at x=-2 is also
        // within 3 m of the street, but is 12 m from the second waypoint, more than the 10 m
        // between the two, so the first stays.
        waypoints.erase(waypoints.begin());
    }
    waypoints.push_back(goal);
    return waypoints;
}

}  // namespace app::autoplay
