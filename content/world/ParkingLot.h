#pragma once

namespace engine {
class Transform;
}

namespace content {

class TownKit;

// The parking lot in the park's corner, with wheel stops and a sign, and the spot the pickup is parked on:
// the transform "ParkingSpot" (position and heading of the parked vehicle).
engine::Transform& BuildParkingLot(TownKit& kit, engine::Transform& parent);

}  // namespace content
