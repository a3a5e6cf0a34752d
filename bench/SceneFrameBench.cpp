// One frame of a scene of 1,000 objects, each with a component that updates every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchEngine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"

namespace {

class Spinner : public engine::Component {
protected:
    void Update() override {
        transform().SetLocalEulerAngles({0.0f, m_Angle, 0.0f});
        m_Angle += 90.0f * static_cast<float>(engine::Engine::Get().time().deltaTime());
    }
    void FixedUpdate() override { ++m_Steps; }

private:
    float m_Angle = 0.0f;
    int m_Steps = 0;
};

void BM_FrameOfThousandUpdatingObjects(benchmark::State& state) {
    bench::BenchEngine bench;
    if (bench.get() == nullptr) return state.SkipWithError("no temporary folder");
    engine::Engine& engine = *bench.get();
    engine::Scene& scene = engine.scenes().CreateScene("Bench");
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& object = scene.CreateGameObject("Spinner");
        object.transform().SetPosition({static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)});
        object.AddComponent<Spinner>();
    }
    engine.Frame(1.0 / 60.0);
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
    state.counters["objects"] = 1000;
}
BENCHMARK(BM_FrameOfThousandUpdatingObjects)->Unit(benchmark::kMicrosecond);

// A frame of a growing number of small rigs (a hand under a body under a root, as a figure's hierarchy is),
// each root turned by its own component; the hands' world positions are read after the update, as the
// renderer's preparation and the physics sync read poses. The cost should grow linearly with the count.
class HandReader : public engine::Component {
public:
    std::vector<engine::Transform*> hands;
    glm::vec3 sum{0.0f};

protected:
    void LateUpdate() override {
        for (engine::Transform* hand : hands)
            sum += hand->position();
    }
};

void BM_FrameOfGrowingUpdatingRigs(benchmark::State& state) {
    bench::BenchEngine bench;
    if (bench.get() == nullptr) return state.SkipWithError("no temporary folder");
    engine::Engine& engine = *bench.get();
    engine::Scene& scene = engine.scenes().CreateScene("Bench");
    HandReader& reader = scene.CreateGameObject("Reader").AddComponent<HandReader>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& root = scene.CreateGameObject("Rig");
        root.transform().SetPosition({static_cast<float>(i % 300), 0.0f, static_cast<float>(i / 300)});
        root.AddComponent<Spinner>();
        engine::GameObject& body = scene.CreateGameObject("Body", &root.transform());
        engine::GameObject& hand = scene.CreateGameObject("Hand", &body.transform());
        hand.transform().SetLocalPosition({0.3f, 1.2f, 0.0f});
        reader.hands.push_back(&hand.transform());
    }
    engine.Frame(1.0 / 60.0);
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
    benchmark::DoNotOptimize(reader.sum);
    state.counters["rigs"] = count;
    state.counters["s_per_rig"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfGrowingUpdatingRigs)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
