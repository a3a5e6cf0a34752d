#pragma once

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"

namespace testing_support {

// A flat square of ground, `size` metres across, whose top is at y = 0. Two triangles rather than a box: a
// ray meets a triangle exactly, where on a box hundreds of metres wide it lands centimetres off.
inline engine::GameObject& BuildGround(engine::Scene& scene, float size) {
    engine::GameObject& ground = scene.CreateGameObject("Ground");
    const float half = 0.5f * size;
    const glm::vec3 corners[] = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
    const std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    ground.AddComponent<engine::MeshCollider>().SetMesh(corners, triangles);
    return ground;
}

// A car of the default settings: a 1.8 x 0.7 x 4.2 m body box just above the wheel mounts, and a visual child
// per wheel ("Wheels/FL" ...). At rest on flat ground its origin rides about 0.55 m up.
inline engine::VehicleController& BuildCar(engine::Scene& scene, const glm::vec3& position,
                                           const std::string& name = "Car") {
    engine::GameObject& car = scene.CreateGameObject(name);
    car.transform().SetPosition(position);
    auto& box = car.AddComponent<engine::BoxCollider>();
    box.SetSize({1.8f, 0.7f, 4.2f});
    box.SetCenter({0.0f, 0.25f, 0.0f});
    car.AddComponent<engine::Rigidbody>();
    engine::GameObject& wheels = scene.CreateGameObject("Wheels", &car.transform());
    engine::VehicleSettings settings;
    const char* names[] = {"FL", "FR", "RL", "RR"};
    for (std::size_t i = 0; i < settings.wheels.size(); ++i) {
        scene.CreateGameObject(names[i], &wheels.transform());
        settings.wheels[i].visual = std::string("Wheels/") + names[i];
    }
    auto& vehicle = car.AddComponent<engine::VehicleController>();
    vehicle.SetSettings(settings);
    return vehicle;
}

// The compass heading of a transform's forward axis, degrees, turning right positive.
inline float HeadingDegrees(const engine::Transform& transform) {
    const glm::vec3 forward = transform.forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace testing_support
