#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace content {

// What a waypoint of the street graph stands for.
enum class StreetNodeKind { Crossing, SiteEntrance, ShopEntrance, Parking };

// A waypoint on a street's centre line, with the waypoints reachable from it in a straight line along the
// street. Nodes in front of a destination (a site, the shop, the parking place) also know where to walk
// off the street to arrive there.
class StreetNode : public engine::Component {
public:
    StreetNodeKind kind = StreetNodeKind::Crossing;
    // For destination nodes: the auction site's name, "Pawn Shop" or "ParkingSpot"; empty otherwise.
    std::string destination;
    // For destination nodes: a world point inside the destination's arrival volume (the parking place's
    // free spot beside the pickup), straight off the street from this node.
    glm::vec3 arrivalPoint{0.0f};
    std::vector<engine::Ref<StreetNode>> neighbours;
};

}  // namespace content
