/*
 * Simulates the same pile of thirty falling bodies twice, in two separate worlds, and requires the
 * results to match bit for bit. RunPile builds the scene from the loop index alone, with no random
 * values, runs it and collects the final poses along with the contacts heard on the way. Comparing
 * contacts as well catches runs that differ midway but end alike.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using testing_support::ContactLog;
using testing_support::PhysicsTestWorld;

// The final poses, as raw bytes, and every contact heard, of a pile of bodies tumbling onto a floor
// through a trigger volume.
struct Outcome {
    std::vector<unsigned char> poses;
    std::vector<std::string> contacts;
};

Outcome RunPile() {
    PhysicsTestWorld physics;
    Outcome outcome;
    physics.Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    engine::GameObject& zone = physics.Box("Zone", {0, 1, 0}, {4, 2, 4});
    zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    zone.AddComponent<ContactLog>(outcome.contacts, "Zone");
    std::vector<engine::GameObject*> bodies;
    for (int i = 0; i < 30; ++i) {
        // Three columns in x and two in z, with each body 0.9 higher than the one before: from y =
        // 2 for body 0 to 28.1 for body 29. They arrive one after another and pile up.
        const glm::vec3 position(static_cast<float>(i % 3) * 0.7f - 0.7f, 2.0f + 0.9f * static_cast<float>(i),
                                 static_cast<float>(i % 2) * 0.3f);
        engine::GameObject& body = physics.Create("Body" + std::to_string(i), position);
        body.transform().SetEulerAngles({13.0f * static_cast<float>(i), 7.0f * static_cast<float>(i), 0.0f});
        // Mixing boxes and capsules lets box-box, box-capsule and capsule-capsule contacts all
        // occur in one run.
        if (i % 2 == 0) {
            body.AddComponent<engine::BoxCollider>().SetSize({0.6f, 0.4f, 0.8f});
        } else {
            auto& capsule = body.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(0.2f);
            capsule.SetHeight(0.9f);
        }
        body.AddComponent<engine::Rigidbody>().SetMass(1.0f + 0.1f * static_cast<float>(i));
        body.AddComponent<ContactLog>(outcome.contacts, body.name());
        bodies.push_back(&body);
    }
    physics.Run(4.0);
    for (const engine::GameObject* body : bodies) {
        const glm::vec3 position = body->transform().position();
        const glm::quat rotation = body->transform().rotation();
        // Raw bytes are stricter than comparing floats: 0.0 and -0.0 count as different, while
        // identical NaN patterns count as equal. Bodies are visited in creation order, so the same
        // offset means the same body in both runs.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&position);
        outcome.poses.insert(outcome.poses.end(), bytes, bytes + sizeof(position));
        bytes = reinterpret_cast<const unsigned char*>(&rotation);
        outcome.poses.insert(outcome.poses.end(), bytes, bytes + sizeof(rotation));
    }
    return outcome;
}

TEST(DeterminismTest, TwoIdenticalRunsEndBitIdentical) {
    const Outcome first = RunPile();
    const Outcome second = RunPile();
    EXPECT_EQ(first.poses, second.poses);
    // All bodies and the zone write to one list, so this compares the order of the callbacks too,
    // not just which ones came.
    EXPECT_EQ(first.contacts, second.contacts);
    // Two empty or nearly empty lists would also be equal; more than two entries per body rules
    // that out.
    EXPECT_GT(first.contacts.size(), 60u);  // the pile really did collide
}

}  // namespace
