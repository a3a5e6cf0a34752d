// One fixed physics step of 200 dynamic bodies among 50 trigger volumes on a floor.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kBodies = 200;
constexpr int kTriggers = 50;
constexpr double kStep = 0.02;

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

// An engine with a scene: a 40 x 40 m floor, a grid of trigger volumes over it, and boxes and balls above,
// dropped from `dropHeight` (0 puts them on the floor).
class PhysicsScene {
public:
    explicit PhysicsScene(float dropHeight) {
        m_Folder = (std::filesystem::temp_directory_path() / "lockup-bench-XXXXXX").string();
        if (mkdtemp(m_Folder.data()) == nullptr) return;
        engine::EngineConfig config;
        config.dataDirectory = m_Folder;
        config.assetsDirectory = LOCKUP_SOURCE_ASSETS_DIR;
        m_Engine = std::make_unique<engine::Engine>(std::move(config));
        m_Engine->log().SetEnabled(false);
        engine::Scene& scene = m_Engine->scenes().CreateScene("Bench");

        engine::GameObject& floor = scene.CreateGameObject("Floor");
        floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
        for (int i = 0; i < kTriggers; ++i) {
            engine::GameObject& zone = scene.CreateGameObject("Zone");
            zone.transform().SetPosition(
                {static_cast<float>(i % 10) * 3.0f - 13.5f, 1.0f, static_cast<float>(i / 10) * 5.0f - 10.0f});
            auto& box = zone.AddComponent<engine::BoxCollider>();
            box.SetSize({2.0f, 2.0f, 2.0f});
            box.SetIsTrigger(true);
            zone.AddComponent<ContactCounter>();
        }
        for (int i = 0; i < kBodies; ++i) {
            engine::GameObject& body = scene.CreateGameObject("Body");
            const float lift = dropHeight > 0.0f ? dropHeight + static_cast<float>(i % 7) * 0.6f : 0.0f;
            body.transform().SetPosition({static_cast<float>(i % 20) * 1.5f - 14.25f, 0.5f + lift,
                                          static_cast<float>(i / 20) * 1.5f - 6.75f});
            if (i % 2 == 0) {
                body.AddComponent<engine::BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
            } else {
                body.AddComponent<engine::SphereCollider>().SetRadius(0.45f);
            }
            m_Bodies.push_back(&body.AddComponent<engine::Rigidbody>());
            body.AddComponent<ContactCounter>();
        }
    }

    ~PhysicsScene() {
        m_Engine.reset();
        std::error_code ignored;
        if (!m_Folder.empty()) std::filesystem::remove_all(m_Folder, ignored);
    }

    bool ready() const { return m_Engine != nullptr; }
    engine::PhysicsWorld& physics() { return m_Engine->physics(); }
    const std::vector<engine::Rigidbody*>& bodies() const { return m_Bodies; }

private:
    std::string m_Folder;
    std::unique_ptr<engine::Engine> m_Engine;
    std::vector<engine::Rigidbody*> m_Bodies;
};

// The steady worst case: every body awake and resting on the floor, many inside volumes.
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
    state.counters["bodies"] = kBodies;
    state.counters["triggers"] = kTriggers;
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
    state.counters["bodies"] = kBodies;
    state.counters["triggers"] = kTriggers;
}
BENCHMARK(BM_PhysicsStepDroppedBodies)->Unit(benchmark::kMicrosecond)->Iterations(150);

}  // namespace
