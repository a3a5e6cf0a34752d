#pragma once

#include <glm/glm.hpp>

#include "content/world/TownLayout.h"

class AuctionPoint;

namespace engine {
class Transform;
}

namespace content {

class FigureKit;
class TownKit;

// What kind of unit stands at a site.
enum class UnitKind { RollUpShutter, ShippingContainer };

// Builds one auction site at its frontage: the unit (StorageRoom with a roll-up Shutter, or a container with
// a ContainerDoor pair), and under the site's set-up root the arrival volume (tag "Trigger", a Trigger whose
// receiver is the site), the location marker, `bidders` seated computer bidders, the player's seated figure
// and the auction camera. The set-up root, the camera and the player's figure start hidden; the site shows
// them from sign-in.
AuctionPoint& BuildAuctionSite(TownKit& kit, const FigureKit& figures, engine::Transform& parent,
                               const layout::Frontage& frontage, UnitKind kind, int bidders,
                               const glm::vec4& accent);

// Where a site's arrival volume sits, in the site's own space (+Z away from the street).
inline constexpr glm::vec3 kSiteArrivalPoint{0.0f, 0.0f, 2.4f};

}  // namespace content
