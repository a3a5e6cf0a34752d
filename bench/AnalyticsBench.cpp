// One analytics report with five parameters, sent to Firebase Analytics and GameAnalytics (LogEvent) and to
// AppsFlyer, on the real service stand-ins. Reports the time per report and the heap allocations per report,
// counted by the game's allocation counter, which this program links.
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <thread>

#include "app/runtime/AllocationCounter.h"
#include "bench/BenchEngine.h"
#include "engine/core/Scene.h"
#include "platform/services/ServiceStandIns.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/remote/RemoteSettingsManager.h"

namespace {

// With `recording` off the stand-ins still validate every report but write no outbox, which leaves the
// allocations of the dispatch itself.
void RunReports(benchmark::State& state, bool recording) {
    bench::BenchEngine host;
    if (host.get() == nullptr) return state.SkipWithError("no temporary folder");
    engine::Engine& engine = *host.get();
    const std::filesystem::path data = engine.application().persistentDataPath();
    std::ofstream(data / "services.json") << (recording ? "{}" : R"({"outboxes": {"enabled": false}})");
    platform::RegisterServiceStandIns(engine, data, 1);
    engine::Scene& scene = engine.scenes().CreateScene("Bench");
    engine::GameObject& root = scene.CreateGameObject("Managers");
    root.AddComponent<VelmoraSDKSlim::StorageManager>();
    auto& analytics = root.AddComponent<VelmoraSDKSlim::AnalyticsManager>();
    root.AddComponent<VelmoraSDKSlim::RemoteSettingsManager>();
    for (int frame = 0; frame < 600 && !analytics.IsFirebaseInitialized(); ++frame) {
        engine.Frame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!analytics.IsFirebaseInitialized()) {
        state.SkipWithError("Firebase never became ready");
        return;
    }
    const std::map<std::string, std::string> appsFlyerValues{{"Network", "ironSource"},
                                                             {"Placement", "Bench"}};
    const std::array<VelmoraSDKSlim::kv, 5> parameters{
        VelmoraSDKSlim::kv("GameLaunchCount", 3), VelmoraSDKSlim::kv("HighScoreLevel", 4),
        VelmoraSDKSlim::kv("TotalAttempts", 5), VelmoraSDKSlim::kv("Ratio", 0.5f),
        VelmoraSDKSlim::kv("Placement", "Bench")};
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = app::AllocationCount();
        analytics.LogEvent("BenchEvent", "Action", "Label", 1, parameters);
        analytics.LogAppsFlyerEvent("bench_event", appsFlyerValues);
        allocations += app::AllocationCount() - before;
    }
    state.counters["allocations_per_report"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
void BM_AnalyticsReportWithOutboxes(benchmark::State& state) {
    RunReports(state, true);
}
BENCHMARK(BM_AnalyticsReportWithOutboxes)->Unit(benchmark::kMicrosecond);

void BM_AnalyticsReportDispatchOnly(benchmark::State& state) {
    RunReports(state, false);
}
BENCHMARK(BM_AnalyticsReportDispatchOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
