/*
 * Runs the game in a window in real time, or takes one screenshot of it. RunInWindow opens the
 * window first, because without one it either gives up or hands a changed copy of the options to
 * the headless runner. With a window it builds the host, sets the screen from the window's pixels,
 * switches the engine to OpenGL and ties input and buffer swapping to frame phases; only then is
 * the first scene loaded and the loop started.
 */
#include "app/runtime/WindowRunner.h"

#include <cstdlib>
#include <iostream>
#include <random>

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayPlan.h"
#include "app/runtime/ContentServer.h"
#include "app/runtime/DataDirectory.h"
#include "app/runtime/GameHost.h"
#include "app/runtime/HeadlessRunner.h"
#include "app/runtime/ScreenOptions.h"
#include "content/GameContent.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/render/gl/UseOpenGl.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"

namespace app {

namespace {
constexpr double kScreenshotFrameSeconds = 1.0 / 60.0;

// SDL would otherwise fall back to an off-screen or console video driver that nobody can see.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

int SaveScreenshot(engine::Engine& engine, const RunOptions& options) {
    // Stops one frame short of the mark, because one more frame runs after the request: for a shot
    // at 1 s the loop ends at about 0.983 s and the last 1/60 s reaches it. A stop signal ends the
    // wait early, and the shot is then requested at the time reached.
    while (engine.time().time() + kScreenshotFrameSeconds < options.screenshotAt && !StopRequested()) {
        engine.Frame(kScreenshotFrameSeconds);
    }
    engine.renderer().RequestScreenshot(options.screenshotFile);
    engine.Frame(kScreenshotFrameSeconds);
    std::error_code error;
    if (!std::filesystem::exists(options.screenshotFile, error)) {
        std::cerr << "lockup: the screenshot could not be written to " << options.screenshotFile << "\n";
        return 1;
    }
    std::cout << options.screenshotFile.string() << "\n";
    return 0;
}

void Play(engine::Engine& engine, const engine::SdlInputBackend& input) {
    engine::FramePacer pacer;
    double frameSeconds = 1.0 / 60.0;
    while (!input.quitRequested() && !engine.application().isQuitting() && !StopRequested()) {
        // Input is pumped by a hook inside Frame, so these states and the quit test above come
        // from events handled in an earlier frame.
        engine.SetPaused(input.inBackground());
        engine.SetFocused(input.hasFocus());
        engine.Frame(frameSeconds);
        // The pacer's result is the time step of the next frame; the initial 1/60 s serves only
        // the first one, before the pacer has seen a frame.
        frameSeconds = pacer.EndFrame(engine.application().targetFrameRate());
    }
}
}  // namespace

int RunInWindow(const RunOptions& options) {
    const bool screenshot = options.mode == RunOptions::Mode::Screenshot;
    std::string failure = "no X11 or Wayland display is set";
    // Declared before the host and so destroyed after it: the window is still there while the
    // engine shuts down.
    std::unique_ptr<engine::Window> window;
    if (HasDisplay()) {
        engine::WindowConfig config{.title = options.demo ? "Lockup - demo" : "Lockup"};
        if (options.size) {
            config.width = options.size->width;
            config.height = options.size->height;
        }
        if (options.gles) config.flavour = engine::GlFlavour::Es;
        window = engine::Window::Open(config, failure);
    }
    if (!window) {
        if (screenshot || options.picturesDirectory) {
            std::cerr << "lockup: " << (screenshot ? "--screenshot" : "--pictures") << " needs a display ("
                      << failure << "); run it under xvfb-run\n";
            return 1;
        }
        // This branch returns before a GameHost exists here; RunHeadless makes its own, and a
        // second lock on the same folder would be refused.
        RunOptions headless = options;
        headless.mode = RunOptions::Mode::Headless;
        // Nobody can play without a screen: the bot shows what the game does (the showcase stays itself).
        if (!options.demo) headless.autoplay = true;
        std::cerr << "lockup: no display (" << failure << "), so the game runs headless"
                  << (headless.autoplay ? ", played by the autoplay bot" : "") << "\n";
        return RunHeadless(headless);
    }

    InstallStopHandlers();
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    // The screenshot is silent: it is made on build machines, often without a sound card.
    GameHost host(ResolveDataDirectory(options.dataDirectory), seed,
                  screenshot ? engine::AudioOutputMode::Silent : engine::AudioOutputMode::Device,
                  !screenshot);
    engine::Engine& engine = host.engine();
    UseContentServer(options.contentUrl);
    const glm::ivec2 pixels = window->drawableSize();
    engine.screen().SetSize(pixels.x, pixels.y);
    ApplyScreenOptions(options, engine.screen(), false);
    if (engine::UseOpenGl(engine, failure) == nullptr) {
        std::cerr << "lockup: OpenGL is not available (" << failure << ")\n";
        return 1;
    }
    std::cerr << "lockup: drawing with OpenGL " << window->DescribeContext() << "\n";
    engine::SdlInputBackend input(engine.input(), engine.screen(), window.get());
    // The input backend is declared after the host and so destroyed before it; nothing in the
    // engine's shutdown may run this hook.
    engine.hooks().Add(engine::FramePhase::Input, [&input] { input.Pump(); });
    engine.hooks().Add(engine::FramePhase::Render, [&window] { window->SwapBuffers(); });

    // The bot plays in the window for anyone to watch; the player's own keys and mouse still work too.
    std::unique_ptr<autoplay::AutoplayBot> bot;
    if (options.autoplay)
        bot = std::make_unique<autoplay::AutoplayBot>(
            engine, std::cout, autoplay::WinAndSellPlan(), autoplay::AutoplayBot::kDefaultRunLimit,
            options.touchOnly ? autoplay::Hands::TouchOnly : autoplay::Hands::KeysAndTouch);
    if (bot && options.picturesDirectory) bot->KeepAdPictures(*options.picturesDirectory);
    engine.scenes().LoadScene(content::FirstSceneIndex(options.demo, options.videoDemo));
    if (screenshot) return SaveScreenshot(engine, options);
    // Play does not look at the bot, so it takes a quit request, the application quitting or a
    // stop signal to end the loop, in an autoplay run too.
    Play(engine, input);
    if (const std::optional<int> unusable = EndForUnusableGameData(engine)) return *unusable;
    if (!bot) return 0;
    bot->Abort("the window was closed before the bot was done");
    return bot->exitCode();
}

}  // namespace app
