/*
 * Fills a scene with the load that the physics benchmarks step: a floor without a rigidbody,
 * trigger boxes, and boxes and balls that fall among them. Positions follow from the loop index
 * alone, so each run starts from the same layout. The scene holds the objects, and the returned
 * pointers are borrowed, so they must not be used once it is gone.
 */
#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace bench {

inline constexpr int kFloorBodies = 200;
inline constexpr int kFloorTriggers = 50;

// Counts what it hears, so contact delivery is part of the cost.
class ContactCounter : public engine::Component {
public:
    int heard = 0;

protected:
    void OnTriggerEnter(engine::Collider&) override { ++heard; }
    void OnTriggerExit(engine::Collider&) override { ++heard; }
    void OnCollisionEnter(const engine::Collision&) override { ++heard; }
    void OnCollisionExit(const engine::Collision&) override { ++heard; }
};

// A 40 x 40 m floor, a grid of trigger volumes over it, and boxes and balls above, dropped from
// `dropHeight` (0 puts them on the floor). Returns the bodies.
inline std::vector<engine::Rigidbody*> BuildPhysicsFloor(engine::Scene& scene, float dropHeight) {
    engine::GameObject& floor = scene.CreateGameObject("Floor");
    // The box is 1 m thick and centred at -0.5, which puts its top face at y = 0.
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
    for (int i = 0; i < kFloorTriggers; ++i) {
        engine::GameObject& zone = scene.CreateGameObject("Zone");
        // Ten zones to a row, 3 m apart in x and 5 m in z: zone 23 is column 3 of row 2, at x =
        // -4.5 and z = 0.
        zone.transform().SetPosition(
            {static_cast<float>(i % 10) * 3.0f - 13.5f, 1.0f, static_cast<float>(i / 10) * 5.0f - 10.0f});
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.SetSize({2.0f, 2.0f, 2.0f});
        box.SetIsTrigger(true);
        zone.AddComponent<ContactCounter>();
    }
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < kFloorBodies; ++i) {
        engine::GameObject& body = scene.CreateGameObject("Body");
        // The i % 7 term staggers the landings: with a dropHeight of 2, body 6 is lifted 5.6 m and
        // body 7 only 2 m.
        const float lift = dropHeight > 0.0f ? dropHeight + static_cast<float>(i % 7) * 0.6f : 0.0f;
        body.transform().SetPosition({static_cast<float>(i % 20) * 1.5f - 14.25f, 0.5f + lift,
                                      static_cast<float>(i / 20) * 1.5f - 6.75f});
        if (i % 2 == 0) {
            body.AddComponent<engine::BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
        } else {
            body.AddComponent<engine::SphereCollider>().SetRadius(0.45f);
        }
        bodies.push_back(&body.AddComponent<engine::Rigidbody>());
        body.AddComponent<ContactCounter>();
    }
    return bodies;
}

}  // namespace bench
