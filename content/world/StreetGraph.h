#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/world/StreetNode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace content {

// The waypoint graph the autoplay bot walks: on the object "StreetGraph", whose children are the nodes
// ("Node <i>"). Every edge runs along a street, clear of buildings, lamps and trees.
class StreetGraph : public engine::Component {
public:
    std::vector<engine::Ref<StreetNode>> nodes;
    // How far either side of an edge is still its street, road and pavements (0: unknown). A walker this
    // near a street needs no step onto it, and one this near a node along both the town's axes stands in
    // its crossing.
    float streetHalfWidth = 0.0f;

    // The node nearest a world point (ignoring height), or null without nodes.
    StreetNode* Nearest(const glm::vec3& point) const;
    // The node in front of a destination ("Pawn Shop", "ParkingSpot" or a site's name), or null.
    StreetNode* DestinationNode(std::string_view destination) const;
    // The shortest walk from one node to another along the edges, both ends included; empty when none.
    std::vector<StreetNode*> Route(StreetNode& from, StreetNode& to) const;
};

}  // namespace content
