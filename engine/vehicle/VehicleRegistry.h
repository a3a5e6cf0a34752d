#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehiclePose.h"

namespace engine {

class Logger;
class Resources;
class Scene;

// Knows which vehicle is the player's: spawns one from an object template, hands it back while it exists,
// forgets it on request, and moves it to a pose. The game owns one; a vehicle it stops knowing stays in its
// scene.
class VehicleRegistry {
public:
    VehicleRegistry(const Resources& resources, Logger& log) : m_Resources(resources), m_Log(log) {}

    // Builds the template into `scene`, places it at `pose` at rest and makes it the player's vehicle. Null,
    // with an error logged, when the template is unknown or has no VehicleController on its root (what was
    // built is then destroyed); the player's vehicle is unchanged then.
    VehicleController* SpawnPlayerVehicle(std::string_view templatePath, Scene& scene,
                                          const VehiclePose& pose);

    // The player's vehicle, or null when there is none or it was destroyed.
    VehicleController* playerVehicle() const { return m_Player.Get(); }
    void SetPlayerVehicle(VehicleController& vehicle) { m_Player = vehicle; }
    void UnregisterPlayerVehicle() { m_Player.Reset(); }

    // Teleports the player's vehicle (velocities cleared); false, with an error logged, when there is none.
    bool MovePlayerVehicle(const VehiclePose& pose);

private:
    const Resources& m_Resources;
    Logger& m_Log;
    Ref<VehicleController> m_Player;
};

}  // namespace engine
