#include "app/runtime/BenchRunner.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runtime/AllocationCounter.h"
#include "app/runtime/GameHost.h"
#include "app/runtime/ScratchDirectory.h"
#include "content/GameContent.h"

namespace app {

namespace {
// Frames run before measuring, so that start-up work and first-frame allocations are over.
constexpr long kWarmUpFrames = 120;
constexpr double kFrameSeconds = 1.0 / 60.0;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

}  // namespace

int RunBench(const RunOptions& options) {
    ScratchDirectory scratch("lockup-bench");
    const std::filesystem::path dataDirectory = options.dataDirectory.value_or(scratch.path());
    if (dataDirectory.empty()) {
        std::cerr << "lockup: cannot create a scratch data folder for the bench\n";
        return 1;
    }

    GameHost host(dataDirectory, options.seed.value_or(1));
    host.engine().log().SetEnabled(false);
    host.engine().scenes().LoadScene(content::kGameSceneIndex);
    host.RunFrames(kWarmUpFrames, kFrameSeconds);

    std::vector<double> frameMilliseconds;
    frameMilliseconds.reserve(static_cast<std::size_t>(options.benchFrames));
    const std::uint64_t allocationsBefore = AllocationCount();
    for (long frame = 0; frame < options.benchFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        host.engine().Frame(kFrameSeconds);
        const auto end = std::chrono::steady_clock::now();
        frameMilliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const std::uint64_t allocations = AllocationCount() - allocationsBefore;

    nlohmann::json figures{{"frames", options.benchFrames},
                           {"frame_ms_median", Percentile(frameMilliseconds, 0.5)},
                           {"frame_ms_p99", Percentile(frameMilliseconds, 0.99)}};
    if (IsCountingAllocations()) {
        figures["allocations_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(options.benchFrames);
    } else {
        figures["allocations_per_frame"] = nullptr;  // the sanitizer build owns operator new
    }
    std::cout << figures.dump() << std::endl;
    return 0;
}

}  // namespace app
