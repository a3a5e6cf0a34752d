/*
 * Spawns the player's vehicle from a template and moves it on request, remembering it through a
 * Ref instead of owning it. Both paths place the car through MoveTo, so it arrives at rest.
 */
#include "engine/vehicle/VehicleRegistry.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/resources/Resources.h"

namespace engine {

VehicleController* VehicleRegistry::SpawnPlayerVehicle(std::string_view templatePath, Scene& scene,
                                                       const VehiclePose& pose) {
    GameObject* root = m_Resources.Instantiate(templatePath, scene);
    if (root == nullptr) return nullptr;
    auto* vehicle = root->GetComponent<VehicleController>();
    if (vehicle == nullptr) {
        m_Log.Error("Object template '" + std::string(templatePath) +
                    "' has no VehicleController on its root; it was not spawned");
        // The template is already in the scene by now, so the unusable object has to be removed
        // again.
        scene.world().DestroyImmediate(*root);
        return nullptr;
    }
    vehicle->MoveTo(pose);
    // Set only after both checks have passed, so a failed spawn keeps the previous player vehicle.
    m_Player = vehicle;
    return vehicle;
}

bool VehicleRegistry::MovePlayerVehicle(const VehiclePose& pose) {
    VehicleController* vehicle = m_Player.Get();
    if (vehicle == nullptr) {
        m_Log.Error("No player vehicle to move");
        return false;
    }
    vehicle->MoveTo(pose);
    return true;
}

}  // namespace engine
