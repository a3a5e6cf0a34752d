// One fixed physics step of 200 dynamic bodies among 50 trigger volumes on a floor.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchEngine.h"
#include "bench/PhysicsFloorScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr double kStep = 0.02;

// An engine whose scene is the physics floor.
class PhysicsScene {
public:
    explicit PhysicsScene(float dropHeight) {
        if (m_Engine.get() == nullptr) return;
        m_Bodies = bench::BuildPhysicsFloor(m_Engine.get()->scenes().CreateScene("Bench"), dropHeight);
    }

    bool ready() const { return m_Engine.get() != nullptr; }
    engine::PhysicsWorld& physics() { return m_Engine.get()->physics(); }
    const std::vector<engine::Rigidbody*>& bodies() const { return m_Bodies; }

private:
    bench::BenchEngine m_Engine;
    std::vector<engine::Rigidbody*> m_Bodies;
};

// Every body kept awake on the floor, many inside trigger volumes: the cost of a busy step.
void BM_PhysicsStepAwakeBodies(benchmark::State& state) {
    PhysicsScene scene(0.0f);
    if (!scene.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (int i = 0; i < 50; ++i)
        scene.physics().Step(kStep);
    for (auto _ : state) {
        for (engine::Rigidbody* body : scene.bodies())
            body->WakeUp();
        scene.physics().Step(kStep);
    }
    state.counters["bodies"] = bench::kFloorBodies;
    state.counters["triggers"] = bench::kFloorTriggers;
}
BENCHMARK(BM_PhysicsStepAwakeBodies)->Unit(benchmark::kMicrosecond);

// The first three seconds after dropping every body from a few metres: falling, landing, tumbling.
void BM_PhysicsStepDroppedBodies(benchmark::State& state) {
    PhysicsScene scene(2.0f);
    if (!scene.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state)
        scene.physics().Step(kStep);
    state.counters["bodies"] = bench::kFloorBodies;
    state.counters["triggers"] = bench::kFloorTriggers;
}
BENCHMARK(BM_PhysicsStepDroppedBodies)->Unit(benchmark::kMicrosecond)->Iterations(150);

}  // namespace
