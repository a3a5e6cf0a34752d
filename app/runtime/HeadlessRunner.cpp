/*
 * Runs a fixed number of simulated frames without waiting for real time and prints what came of
 * it. An autoplay run is handed over before anything is set up, since that runner builds its own
 * GameHost on the same data folder.
 */
#include "app/runtime/HeadlessRunner.h"

#include <cmath>
#include <iostream>
#include <random>

#include <nlohmann/json.hpp>

#include "app/runtime/AutoplayRunner.h"
#include "app/runtime/ContentServer.h"
#include "app/runtime/DataDirectory.h"
#include "app/runtime/GameHost.h"
#include "app/runtime/ScreenOptions.h"
#include "content/GameContent.h"
#include "engine/json/JsonText.h"

namespace app {

namespace {
constexpr double kDefaultHeadlessSeconds = 10.0;
}

int RunHeadless(const RunOptions& options) {
    if (options.autoplay) return RunAutoplayHeadless(options);
    const double frameSeconds = options.headless.fixedDeltaTime;
    // The small subtraction absorbs rounding in the division: 10 s at 1/60 s means 600 frames, and
    // a quotient a hair above 600 would otherwise be rounded up to 601.
    const long frames =
        options.headless.frames
            ? *options.headless.frames
            : static_cast<long>(std::ceil(
                  options.headless.seconds.value_or(kDefaultHeadlessSeconds) / frameSeconds - 1e-9));
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());

    InstallStopHandlers();
    GameHost host(ResolveDataDirectory(options.dataDirectory), seed);
    UseContentServer(options.contentUrl);
    ApplyScreenOptions(options, host.engine().screen(), true);
    host.engine().scenes().LoadScene(content::FirstSceneIndex(options.demo, options.videoDemo));
    const long ran = host.RunFrames(frames, frameSeconds);
    if (const std::optional<int> unusable = EndForUnusableGameData(host.engine())) return *unusable;

    const engine::Scene* scene = host.engine().scenes().GetActiveScene();
    // The frame count can be lower than asked for after a signal or a quit. The seed is included
    // so that a run with a random one can be started again with the same value.
    nlohmann::json summary{{"frames", ran},
                           {"game_time", host.engine().time().time()},
                           {"seed", seed},
                           {"scene", scene != nullptr ? scene->name() : ""}};
    std::cout << engine::DumpJsonText(summary) << std::endl;
    return 0;
}

}  // namespace app
