/*
 * Plays the game with the bot on simulated time. The loop drives the engine frame by frame and
 * stops at the first of four events: the bot is done, the frame budget is used up, a stop signal
 * arrives or the application quits. The bot's exit code is the result unless the game data turns
 * out unusable.
 */
#include "app/runtime/AutoplayRunner.h"

#include <cmath>
#include <iostream>
#include <random>

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayPlan.h"
#include "app/runtime/ContentServer.h"
#include "app/runtime/DataDirectory.h"
#include "app/runtime/GameHost.h"
#include "app/runtime/ScreenOptions.h"
#include "content/GameContent.h"

namespace app {

namespace {
// A little beyond the bot's own limit, so the bot's message (naming the step) is what a stuck run shows.
constexpr double kFrameBudgetMargin = 5.0;
}  // namespace

int RunAutoplayHeadless(const RunOptions& options) {
    const double frameSeconds = options.headless.fixedDeltaTime;
    const double runLimit = options.headless.seconds.value_or(autoplay::AutoplayBot::kDefaultRunLimit);
    // Without a given count, the budget covers the run limit plus the margin: a 60 s limit with
    // 0.5 s frames gives (60 + 5) / 0.5 = 130 frames.
    const long frames = options.headless.frames
                            ? *options.headless.frames
                            : static_cast<long>(std::ceil((runLimit + kFrameBudgetMargin) / frameSeconds));
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());

    InstallStopHandlers();
    GameHost host(ResolveDataDirectory(options.dataDirectory), seed);
    UseContentServer(options.contentUrl);
    ApplyScreenOptions(options, host.engine().screen(), true);
    std::cout << "autoplay: seed " << seed << (options.touchOnly ? ", touches only" : "") << std::endl;
    autoplay::AutoplayBot bot(host.engine(), std::cout, autoplay::WinAndSellPlan(), runLimit,
                              options.touchOnly ? autoplay::Hands::TouchOnly : autoplay::Hands::KeysAndTouch);
    host.engine().scenes().LoadScene(content::kSplashSceneIndex);
    long ran = 0;
    while (!bot.finished() && ran < frames && !StopRequested() && !host.engine().application().isQuitting()) {
        host.engine().Frame(frameSeconds);
        ++ran;
    }
    // Checked before the bot's result, so that unusable game data is not reported as a failure of
    // the bot.
    if (const std::optional<int> unusable = EndForUnusableGameData(host.engine())) return *unusable;
    if (!bot.finished()) {
        bot.Abort(StopRequested()
                      ? "stopped by a signal"
                      : "the run ended after " + std::to_string(ran) + " frames before the bot was done");
    }
    return bot.exitCode();
}

}  // namespace app
