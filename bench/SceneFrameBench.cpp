// One frame of a scene of 1,000 objects, each with a component that updates every frame.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "engine/core/Scene.h"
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

}  // namespace
