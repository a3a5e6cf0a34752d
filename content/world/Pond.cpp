/*
 * Builds the pond as one parent object with the water sheet, the baked banks and a trigger volume
 * as children, all laid out from the rectangle kPondMin to kPondMax. Stones and reeds go into a
 * single mesh, placed by a fixed-seed generator. The WaterController sits on the trigger's object
 * and is returned with its four checkpoints already filled in.
 */
#include "content/world/Pond.h"

#include <random>
#include <string>

#include "content/player/PlayerRig.h"
#include "content/world/MeshBaker.h"
#include "content/world/TownKit.h"
#include "content/world/TownLayout.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/WaterController.h"

namespace content {

using namespace layout;

WaterController& BuildPond(TownKit& kit, engine::Transform& parent) {
    const glm::vec3 center = (kPondMin + kPondMax) * 0.5f;
    const glm::vec3 size = kPondMax - kPondMin;
    // Y is 0 rather than center.y, so kWaterLevel, kKerb and kPondBottom below are heights in the
    // parent's frame, while x and z count from the pond's middle.
    engine::GameObject& pond = kit.Object("Pond", &parent, {center.x, 0.0f, center.z});

    MeshBaker water;
    water.Box({0, 0, 0}, {size.x, 0.04f, size.z}, glm::vec4(1.0f));
    kit.Drawn("Water", &pond.transform(), water.Bake("Water"),
              kit.Clear("Pond Water", {0.25f, 0.55f, 0.75f, 0.72f}, {0.02f, 0.05f, 0.08f}),
              {0, kWaterLevel, 0});

    // Stones along the banks and reeds in the corners.
    MeshBaker banks;
    // The constant seed repeats the same banks on every run; all loops share the generator, so an
    // extra draw shifts whatever follows it.
    std::mt19937 random(31u);
    std::uniform_real_distribution<float> jitter(-0.2f, 0.2f);
    const glm::vec4 stone = Rgb(150, 146, 136);
    const glm::vec4 reed = Rgb(90, 130, 60);
    for (float x = -size.x * 0.5f; x <= size.x * 0.5f; x += 1.4f) {
        for (float side : {-1.0f, 1.0f}) {
            banks.Box({x + jitter(random), kKerb + 0.1f, side * (size.z * 0.5f + 0.35f)}, {1.1f, 0.3f, 0.6f},
                      stone);
        }
    }
    for (float z = -size.z * 0.5f; z <= size.z * 0.5f; z += 1.4f) {
        for (float side : {-1.0f, 1.0f}) {
            banks.Box({side * (size.x * 0.5f + 0.35f), kKerb + 0.1f, z + jitter(random)}, {0.6f, 0.3f, 1.1f},
                      stone);
        }
    }
    // i % 4 picks the corner and i / 4 the step within it, so 14 reeds put four in each -Z corner
    // and three in each +Z one.
    for (int i = 0; i < 14; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (size.x * 0.5f - 0.6f - jitter(random));
        const float z =
            (i % 4 < 2 ? -1.0f : 1.0f) * (size.z * 0.5f - 0.5f - 0.3f * static_cast<float>(i / 4));
        banks.Box({x + 0.3f * static_cast<float>(i / 4), kWaterLevel + 0.5f, z}, {0.08f, 1.1f, 0.08f}, reed);
    }
    kit.Drawn("Banks", &pond.transform(), banks.Bake("Pond Banks"), kit.painted(), glm::vec3(0.0f));

    // The volume catches whoever goes under the surface.
    engine::GameObject& volume = kit.Object("Water Volume", &pond.transform(), glm::vec3(0.0f));
    volume.SetLayer(kPlayerLayer);
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // Centre and height both come from the same two ends, so change them together: a bottom of -1
    // and a level of 0 give centre -0.45 and height 1.1, spanning -1 to 0.1.
    box.SetCenter({0, (kPondBottom + kWaterLevel + 0.1f) * 0.5f, 0});
    box.SetSize({size.x, kWaterLevel + 0.1f - kPondBottom, size.z});
    auto& controller = volume.AddComponent<WaterController>();
    // One on each bank, facing away from the water, far enough out that a pickup set down there has its
    // tailgate on dry land, and beside the benches that face the water rather than on them.
    const float out = 4.0f;
    struct BankPoint {
        glm::vec3 at;
        float yaw;
    };
    const std::array<BankPoint, 4> bankPoints = {BankPoint{{-4.0f, kKerb, size.z * 0.5f + out}, 0.0f},
                                                 BankPoint{{0, kKerb, -size.z * 0.5f - out}, 180.0f},
                                                 BankPoint{{size.x * 0.5f + out, kKerb, -3.5f}, 90.0f},
                                                 BankPoint{{-size.x * 0.5f - out, kKerb, 0}, -90.0f}};
    for (std::size_t i = 0; i < bankPoints.size(); ++i) {
        engine::GameObject& checkpoint = kit.Object("Checkpoint " + std::to_string(i + 1), &pond.transform(),
                                                    bankPoints[i].at, bankPoints[i].yaw);
        controller.checkPoints.emplace_back(checkpoint.transform());
    }
    return controller;
}

}  // namespace content
