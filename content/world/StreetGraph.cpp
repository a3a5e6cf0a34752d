/*
 * Answers what a walk through the town asks of the waypoint graph: the closest node, the node
 * before a named destination, and the chain of nodes between two of them. The queries only read
 * the nodes and their neighbour links, so the links must be joined beforehand. Empty refs are
 * skipped, and distances leave out height.
 */
#include "content/world/StreetGraph.h"

#include <algorithm>
#include <limits>
#include <map>
#include <queue>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

namespace {
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}
}  // namespace

StreetNode* StreetGraph::Nearest(const glm::vec3& point) const {
    StreetNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : nodes) {
        StreetNode* node = ref.Get();
        if (node == nullptr) continue;
        const float d = FlatDistance(node->transform().position(), point);
        if (d < bestDistance) {
            bestDistance = d;
            best = node;
        }
    }
    return best;
}

StreetNode* StreetGraph::DestinationNode(std::string_view destination) const {
    for (const auto& ref : nodes) {
        // An empty name would match the first node without a destination, such as a crossing.
        if (StreetNode* node = ref.Get(); node != nullptr && node->destination == destination) return node;
    }
    return nullptr;
}

std::vector<StreetNode*> StreetGraph::Route(StreetNode& from, StreetNode& to) const {
    // Dijkstra over the edge lengths; the graph has a few dozen nodes.
    std::map<StreetNode*, float> distance;
    std::map<StreetNode*, StreetNode*> previous;
    using Entry = std::pair<float, StreetNode*>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[&from] = 0.0f;
    open.push({0.0f, &from});
    while (!open.empty()) {
        const auto [d, node] = open.top();
        open.pop();
        // A node is pushed again for each shorter way found, and its older entries stay queued. If
        // C is reached at 10 and then at 9 through B, the 10 comes out later and is dropped here.
        if (d > distance[node]) continue;
        // No edge is negative, so the goal's distance is final once it comes out.
        if (node == &to) break;
        for (const auto& ref : node->neighbours) {
            StreetNode* next = ref.Get();
            if (next == nullptr) continue;
            const float through =
                d + FlatDistance(node->transform().position(), next->transform().position());
            const auto known = distance.find(next);
            if (known == distance.end() || through < known->second) {
                distance[next] = through;
                previous[next] = node;
                open.push({through, next});
            }
        }
    }
    if (!distance.contains(&to)) return {};
    std::vector<StreetNode*> route{&to};
    // The start never gets a predecessor, as no way is shorter than 0, so the walk back stops
    // there; equal ends give a route of one node.
    while (route.back() != &from)
        route.push_back(previous.at(route.back()));
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace content
