// One frame with the ads manager running over the ad client and a banner on screen: the rewarded-video
// availability poll, the ad screen moving the client's clock and drawing the banner. In steady state the ads
// allocate nothing: the frame allocates what a frame with one bare canvas does (the comparison below).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/runtime/AllocationCounter.h"
#include "bench/BenchEngine.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiBuilders.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdScreen.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/admob/AdmobBanner.h"
#include "sdk/ads/admob/AdmobInterstitial.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/admob/AdmobRewardVideo.h"

namespace {

void BM_FrameWithTheAdsManagerAndABanner(benchmark::State& state) {
    bench::BenchEngine bench;
    if (bench.get() == nullptr) return state.SkipWithError("no temporary folder");
    engine::Engine& engine = *bench.get();
    platform::ads::AdClient& client = engine.services().Register(std::make_unique<platform::ads::AdClient>(
        platform::ads::AdClientSettings{}, engine.application().persistentDataPath(), [] { return true; },
        1));
    engine::Scene& scene = engine.scenes().CreateScene("Bench");
    scene.CreateGameObject("Ad Screen").AddComponent<platform::ads::AdScreen>();
    engine::GameObject& manager = scene.CreateGameObject("AdsManager");
    engine::GameObject& network = scene.CreateGameObject("AdmobMediation", &manager.transform());
    network.AddComponent<VelmoraSDKSlim::AdmobMediation>();
    scene.CreateGameObject("Banner", &network.transform()).AddComponent<VelmoraSDKSlim::AdmobBanner>();
    scene.CreateGameObject("Interstitial", &network.transform())
        .AddComponent<VelmoraSDKSlim::AdmobInterstitial>();
    scene.CreateGameObject("Rewarded", &network.transform()).AddComponent<VelmoraSDKSlim::AdmobRewardVideo>();
    auto& ads = manager.AddComponent<VelmoraSDKSlim::AdsManager>();
    engine.Frame(1.0 / 60.0);
    ads.InitMediation();
    // Past the start-up: the network ready, the banner loaded and the first ads held.
    for (int frame = 0; frame < 60 * 5 || !client.VisibleBanner(); ++frame) {
        engine.Frame(1.0 / 60.0);
        client.WaitUntilIdle();
        if (frame > 60 * 30) return state.SkipWithError("the banner never showed");
    }
    const std::uint64_t before = app::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        ++frames;
    }
    const std::uint64_t allocations = app::AllocationCount() - before;
    if (app::IsCountingAllocations() && frames > 0) {
        state.counters["allocations_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(frames);
    }
    engine.services().Remove<platform::ads::AdClient>();
}
BENCHMARK(BM_FrameWithTheAdsManagerAndABanner)->Unit(benchmark::kMicrosecond);

// The comparison: a scene with one bare interface canvas, which the ad screen has too.
void BM_FrameWithABareCanvas(benchmark::State& state) {
    bench::BenchEngine bench;
    if (bench.get() == nullptr) return state.SkipWithError("no temporary folder");
    engine::Engine& engine = *bench.get();
    engine::Scene& scene = engine.scenes().CreateScene("Bench");
    engine::ui::MakeCanvas(scene, "Canvas", {1280.0f, 720.0f}, 0.5f);
    for (int frame = 0; frame < 60; ++frame)
        engine.Frame(1.0 / 60.0);
    const std::uint64_t before = app::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        ++frames;
    }
    if (app::IsCountingAllocations() && frames > 0) {
        state.counters["allocations_per_frame"] =
            static_cast<double>(app::AllocationCount() - before) / static_cast<double>(frames);
    }
}
BENCHMARK(BM_FrameWithABareCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
