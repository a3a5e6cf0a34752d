/*
 * Furnishes the parking lot with wheel stops and a sign baked into one mesh, and returns an empty
 * transform marking where and which way the pickup stands. The paving and bay lines are not made
 * here but with the ground.
 */
#include "content/world/ParkingLot.h"

#include "content/world/MeshBaker.h"
#include "content/world/TownKit.h"
#include "content/world/TownLayout.h"
#include "engine/core/GameObject.h"

namespace content {

using namespace layout;

engine::Transform& BuildParkingLot(TownKit& kit, engine::Transform& parent) {
    engine::GameObject& lot = kit.Object("Parking Lot", &parent, glm::vec3(0.0f));
    MeshBaker decor;
    const glm::vec4 stop = Rgb(230, 226, 214);
    for (int bay = -1; bay <= 1; ++bay) {
        // Stops at -3.5, 0 and 3.5 m from the spot, the middles of the bays that the ground's
        // LotLines draws; the 3.5 m spacing has to agree in both places.
        const float x = kParkingSpot.x + 3.5f * static_cast<float>(bay);
        decor.Box({x, 0.07f, kParkingLotMin.z + 1.2f}, {1.6f, 0.14f, 0.25f}, stop);
    }
    // The blue parking sign at the lot's entrance.
    const glm::vec3 post{kParkingLotMax.x - 0.6f, kKerb, kParkingLotMax.z - 3.6f};
    decor.Box(post + glm::vec3(0, 1.3f, 0), {0.1f, 2.6f, 0.1f}, Rgb(90, 96, 104));
    decor.Box(post + glm::vec3(0, 2.6f, 0), {0.06f, 0.8f, 0.8f}, Rgb(40, 90, 190));
    decor.Box(post + glm::vec3(-0.04f, 2.6f, 0), {0.02f, 0.5f, 0.12f}, Rgb(250, 250, 250));
    kit.Drawn("Lot Decor", &lot.transform(), decor.Bake("Parking Lot"), kit.painted(), glm::vec3(0.0f));
    // Only the post gets a solid; the wheel stops and the sign's plate are just drawn.
    kit.Solid(lot.transform(), post + glm::vec3(0, 1.3f, 0), {0.15f, 2.6f, 0.15f});

    engine::GameObject& spot = kit.Object("ParkingSpot", &lot.transform(), kParkingSpot, kParkingYaw);
    return spot.transform();
}

}  // namespace content
