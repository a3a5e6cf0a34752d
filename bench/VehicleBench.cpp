// One fixed step (fixed updates, then the physics step) of the 200-body, 50-trigger floor scene with one
// vehicle driven round it, against the same scene without the vehicle.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/PhysicsFloorScene.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/vehicle/VehicleController.h"

namespace {

constexpr double kStep = 0.02;
const engine::VehiclePose kStart{{0.0f, 0.6f, -15.0f},
                                 glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f))};

// A 40 x 40 m floor, a grid of trigger volumes, boxes and balls resting on it and, when asked, a car in the
// open strip along one edge, driving in circles.
class VehicleScene {
public:
    explicit VehicleScene(bool withVehicle) {
        if (m_Bench.get() == nullptr) return;
        m_Engine = m_Bench.get();
        engine::Scene& scene = m_Engine->scenes().CreateScene("Bench");
        m_Bodies = bench::BuildPhysicsFloor(scene, 0.0f);
        if (withVehicle) AddVehicle(scene);
        // Everything created, settled and the car under way.
        for (int i = 0; i < 50; ++i)
            FixedStep();
    }

    bool ready() const { return m_Engine != nullptr; }
    // How often the car was put back at its start.
    int restarts() const { return m_Restarts; }

    // What the frame loop does for one fixed step.
    void FixedStep() {
        for (engine::Rigidbody* body : m_Bodies)
            body->WakeUp();
        m_Engine->world().RunPendingStarts();
        m_Engine->time().BeginFixedStep();
        m_Engine->world().FixedUpdate();
        m_Engine->physics().Step(kStep);
        m_Engine->time().EndFixedStep();
        KeepVehicleOnTheFloor();
    }

private:
    void AddVehicle(engine::Scene& scene) {
        engine::GameObject& car = scene.CreateGameObject("Car");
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
        m_Vehicle = &car.AddComponent<engine::VehicleController>();
        m_Vehicle->SetSettings(settings);
        m_Vehicle->SetInput({.throttle = 0.5f, .steer = 0.6f});
        m_Vehicle->MoveTo(kStart);
    }

    // A car that wandered off the floor or onto its side starts its lap again.
    void KeepVehicleOnTheFloor() {
        if (m_Vehicle == nullptr) return;
        const glm::vec3 at = m_Vehicle->transform().position();
        if (std::abs(at.x) > 18.0f || std::abs(at.z) > 18.0f || at.y < 0.0f ||
            m_Vehicle->transform().up().y < 0.5f) {
            m_Vehicle->MoveTo(kStart);
            ++m_Restarts;
        }
    }

    bench::BenchEngine m_Bench;
    engine::Engine* m_Engine = nullptr;
    std::vector<engine::Rigidbody*> m_Bodies;
    engine::VehicleController* m_Vehicle = nullptr;
    int m_Restarts = 0;
};

void RunFixedSteps(benchmark::State& state, bool withVehicle) {
    VehicleScene scene(withVehicle);
    if (!scene.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state)
        scene.FixedStep();
    state.counters["bodies"] = bench::kFloorBodies;
    state.counters["triggers"] = bench::kFloorTriggers;
    state.counters["vehicles"] = withVehicle ? 1 : 0;
    state.counters["restarts"] = scene.restarts();
}

void BM_FixedStepWithDrivenVehicle(benchmark::State& state) {
    RunFixedSteps(state, true);
}
BENCHMARK(BM_FixedStepWithDrivenVehicle)->Unit(benchmark::kMicrosecond);

// The same scene and step without the car: the difference is what the vehicle costs.
void BM_FixedStepWithoutVehicle(benchmark::State& state) {
    RunFixedSteps(state, false);
}
BENCHMARK(BM_FixedStepWithoutVehicle)->Unit(benchmark::kMicrosecond);

}  // namespace
