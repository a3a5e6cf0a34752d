/*
 * Checks the registry that spawns a vehicle from a named template and remembers it as the
 * player's. The fixture registers two templates with the engine's resources, one that yields a car
 * and one that does not, and the registry finds them by path when asked to spawn. The tests then
 * follow the remembered vehicle through replacement, failed spawns, moves, unregistering and
 * destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/engine/vehicle/VehicleTestRig.h"

namespace {

using engine::VehicleController;
using engine::VehiclePose;
using engine::VehicleRegistry;
using testing_support::PhysicsTestWorld;

// Ground, a car template and a crate template (no vehicle on it), and a registry over the engine's resources.
class VehicleRegistryTest : public ::testing::Test {
protected:
    VehicleRegistryTest() {
        testing_support::BuildGround(scene(), 200.0f);
        engine::Resources& resources = physics.world().engine().resources();
        resources.RegisterTemplate("Vehicles/Car", [](engine::Scene& scene) -> engine::GameObject& {
            // Built at the origin; the spawn has to put the car at the requested pose.
            return testing_support::BuildCar(scene, glm::vec3(0.0f)).gameObject();
        });
        resources.RegisterTemplate("Props/Crate", [](engine::Scene& scene) -> engine::GameObject& {
            engine::GameObject& crate = scene.CreateGameObject("Crate");
            // The child makes the crate two objects, so clearing up after a failed spawn has to
            // remove the whole hierarchy and not just its root.
            scene.CreateGameObject("Lid", &crate.transform());
            return crate;
        });
    }

    engine::Scene& scene() { return physics.world().scene(); }

    PhysicsTestWorld physics;
    // Needs physics to exist, so it is declared after it. The templates are registered later, in
    // the constructor body, and are still found at spawn time.
    VehicleRegistry registry{physics.world().engine().resources(), physics.world().engine().log()};
    const VehiclePose pose{{12, 0.6f, -7}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0))};
};

TEST_F(VehicleRegistryTest, SpawnsTheTemplateAtThePoseAsThePlayersVehicle) {
    VehicleController* car = registry.SpawnPlayerVehicle("Vehicles/Car", scene(), pose);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(registry.playerVehicle(), car);
    // Compared exactly, because no physics step has run since the spawn.
    EXPECT_EQ(car->transform().position(), pose.position);
    physics.Run(1.0);
    EXPECT_TRUE(car->isGrounded());
    EXPECT_NEAR(car->transform().position().x, 12.0f, 0.05f);
    EXPECT_NEAR(testing_support::HeadingDegrees(car->transform()), 45.0f, 0.1f);

    // A second spawn takes over as the player's; the first stays where it is.
    VehicleController* second =
        registry.SpawnPlayerVehicle("Vehicles/Car", scene(), VehiclePose{{-12, 0.6f, 0}});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(registry.playerVehicle(), second);
    physics.Run(0.5);
    EXPECT_NEAR(car->transform().position().x, 12.0f, 0.05f);
}

TEST_F(VehicleRegistryTest, AFailedSpawnLeavesThePlayersVehicleAndTheSceneAsTheyWere) {
    VehicleController* car = registry.SpawnPlayerVehicle("Vehicles/Car", scene(), pose);
    ASSERT_NE(car, nullptr);
    // Counted after the good spawn, so the total includes the car and its wheels. Each failure
    // below must return to exactly this number.
    const std::size_t objects = scene().ObjectCount();
    const struct {
        const char* path;
        const char* error;
    } cases[] = {{"Vehicles/Missing", "No object template"}, {"Props/Crate", "has no VehicleController"}};
    for (const auto& test : cases) {
        EXPECT_EQ(registry.SpawnPlayerVehicle(test.path, scene(), pose), nullptr) << test.path;
        EXPECT_TRUE(physics.world().logs().Contains(test.error)) << test.path;
        EXPECT_EQ(scene().ObjectCount(), objects) << test.path;
        EXPECT_EQ(registry.playerVehicle(), car) << test.path;
    }
}

TEST_F(VehicleRegistryTest, MovesForgetsAndLosesThePlayersVehicle) {
    VehicleController* car = registry.SpawnPlayerVehicle("Vehicles/Car", scene(), pose);
    ASSERT_NE(car, nullptr);
    car->SetInput({.throttle = 1.0f});
    physics.Run(2.0);
    // Lets go of the throttle so that it is not still held when the car is moved.
    car->SetInput({});
    ASSERT_TRUE(registry.MovePlayerVehicle(VehiclePose{{0, 0.6f, 40}}));
    EXPECT_EQ(car->transform().position(), glm::vec3(0, 0.6f, 40));
    EXPECT_EQ(car->body()->velocity(), glm::vec3(0.0f));

    // Only forgets the car. It stays in the scene, and the failed move below must leave it where
    // it was.
    registry.UnregisterPlayerVehicle();
    EXPECT_EQ(registry.playerVehicle(), nullptr);
    EXPECT_FALSE(registry.MovePlayerVehicle(pose));
    EXPECT_TRUE(physics.world().logs().Contains("No player vehicle"));
    EXPECT_EQ(car->transform().position(), glm::vec3(0, 0.6f, 40));

    // The car has to be registered again for its destruction to matter. Afterwards the registry
    // must answer null and not hand out a pointer to a destroyed object; car itself must not be
    // used past this point.
    registry.SetPlayerVehicle(*car);
    scene().world().DestroyImmediate(car->gameObject());
    EXPECT_EQ(registry.playerVehicle(), nullptr);
}

}  // namespace
