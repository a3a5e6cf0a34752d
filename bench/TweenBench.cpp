// One frame's update of 1,000 running tweens: plain values, and transform moves in a scene.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchEngine.h"
#include "engine/core/Scene.h"
#include "engine/log/Logger.h"
#include "engine/loop/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace {

// Shared by both benchmarks and reported as their counter, so their times can be compared per
// tween.
constexpr int kTweenCount = 1000;
constexpr double kFrameSeconds = 1.0 / 60.0;

void BM_UpdateThousandValueTweens(benchmark::State& state) {
    engine::Time time;
    engine::Logger log;
    engine::TweenSystem tweens(time, log);
    // Sized once and never resized: the lambdas below hold references to its elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(kTweenCount, 0.0f);
    for (int i = 0; i < kTweenCount; ++i) {
        float& value = values[static_cast<std::size_t>(i)];
        // Durations are staggered from 0.5 s for the first tween to 1.499 s for the last, so they
        // don't all turn round in the same frame. The yoyo loops keep them running however many
        // iterations the benchmark picks.
        tweens
            .To<float>([&value] { return value; }, [&value](const float& now) { value = now; }, 1.0f,
                       0.5 + 0.001 * i)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    time.BeginFrame(kFrameSeconds);
    tweens.Update(engine::UpdateType::Normal);  // every tween has started: start values read, lists settled
    for (auto _ : state) {
        // The clock moves first, because the tween system was built on this same Time and advances
        // by its frame.
        time.BeginFrame(kFrameSeconds);
        tweens.Update(engine::UpdateType::Normal);
        // Keeps the compiler from discarding the tweened values as unused.
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = kTweenCount;
}
BENCHMARK(BM_UpdateThousandValueTweens)->Unit(benchmark::kMicrosecond);

void BM_UpdateThousandTransformMoves(benchmark::State& state) {
    bench::BenchEngine bench;
    if (bench.get() == nullptr) return state.SkipWithError("no temporary folder");
    engine::Engine& engine = *bench.get();
    engine::TweenSystem& tweens = engine.tweens();
    engine::Scene& scene = engine.scenes().CreateScene("Bench");
    for (int i = 0; i < kTweenCount; ++i) {
        engine::Transform& transform = scene.CreateGameObject("Mover").transform();
        // Targets rise from y = 1 to y = 10.99, but every move lasts one second, so unlike the
        // value tweens these turn round together.
        engine::DOLocalMove(tweens, transform, {0.0f, 1.0f + 0.01f * static_cast<float>(i), 0.0f}, 1.0)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // The untimed warm-up frame, as above; only the tween system is updated, not the engine's
    // whole frame.
    engine.time().BeginFrame(kFrameSeconds);
    tweens.Update(engine::UpdateType::Normal);
    for (auto _ : state) {
        engine.time().BeginFrame(kFrameSeconds);
        tweens.Update(engine::UpdateType::Normal);
    }
    state.counters["tweens"] = kTweenCount;
}
BENCHMARK(BM_UpdateThousandTransformMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
