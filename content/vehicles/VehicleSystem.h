#pragma once

class VehicleManager;

namespace engine {
class Scene;
}

namespace content {

// The vehicle side of the town: the vehicle manager with its chase camera and the path arrow it shows while
// driving, the vehicle camera switch, the spawn manager, the road traffic's anchor (tagged "TrafficSystem")
// and the navigation markers with their marker. Built before the player, whose manager looks the traffic
// anchor up when it is enabled.
VehicleManager& BuildVehicleSystem(engine::Scene& scene);

}  // namespace content
