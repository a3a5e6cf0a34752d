#include "app/runtime/BenchRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runtime/AllocationCounter.h"
#include "app/runtime/GameHost.h"
#include "app/runtime/ScratchDirectory.h"
#include "content/GameContent.h"
#include "content/sounds/GameSound.h"
#include "engine/render/gl/UseOpenGl.h"
#include "engine/window/Window.h"

namespace app {

namespace {
// Frames run before measuring, so that start-up work and first-frame allocations are over: twenty seconds of
// game time, in which the clock has shown every digit, the text caches hold its glyphs and the promo video
// that the cross-promotion fetches 10 s in has been downloaded and prepared.
constexpr long kWarmUpFrames = 1200;
constexpr double kFrameSeconds = 1.0 / 60.0;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Loads the game scene, lets it settle (the sounds made on their workers included, since their
// allocations are not the frames'), then times `frames` frames.
nlohmann::json MeasureGameScene(GameHost& host, long frames) {
    engine::Engine& engine = host.engine();
    engine.log().SetEnabled(false);
    engine.scenes().LoadScene(content::kGameSceneIndex);
    if (const auto* sounds = engine.services().Get<content::GameSoundLibrary>()) sounds->WaitUntilMade();
    host.RunFrames(kWarmUpFrames, kFrameSeconds);

    std::vector<double> frameMilliseconds;
    frameMilliseconds.reserve(static_cast<std::size_t>(frames));
    const std::uint64_t allocationsBefore = AllocationCount();
    for (long frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(kFrameSeconds);
        const auto end = std::chrono::steady_clock::now();
        frameMilliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const std::uint64_t allocations = AllocationCount() - allocationsBefore;

    nlohmann::json figures{{"frame_ms_median", Percentile(frameMilliseconds, 0.5)},
                           {"frame_ms_p99", Percentile(frameMilliseconds, 0.99)}};
    if (IsCountingAllocations()) {
        figures["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    } else {
        figures["allocations_per_frame"] = nullptr;  // the sanitizer build owns operator new
    }
    return figures;
}

// The same through OpenGL in a 1280x720 window, each frame presented; null without a display or OpenGL.
nlohmann::json MeasureThroughOpenGl(const std::filesystem::path& dataDirectory, const RunOptions& options) {
    std::string failure = "no X11 or Wayland display is set";
    std::unique_ptr<engine::Window> window;
    if (HasDisplay()) {
        window = engine::Window::Open(
            {.title = "Lockup - bench", .width = 1280, .height = 720, .resizable = false}, failure);
    }
    if (!window) {
        std::cerr << "lockup: no OpenGL figure (" << failure << "); run the bench under xvfb-run for one\n";
        return nullptr;
    }
    GameHost host(dataDirectory, options.seed.value_or(1));
    engine::Engine& engine = host.engine();
    const glm::ivec2 pixels = window->drawableSize();
    engine.screen().SetSize(pixels.x, pixels.y);
    if (engine::UseOpenGl(engine, failure) == nullptr) {
        std::cerr << "lockup: no OpenGL figure (OpenGL is not available: " << failure << ")\n";
        return nullptr;
    }
    engine.hooks().Add(engine::FramePhase::Render, [&window] { window->SwapBuffers(); });
    return MeasureGameScene(host, options.benchFrames);
}
}  // namespace

int RunBench(const RunOptions& options) {
    ScratchDirectory scratch("lockup-bench");
    const std::filesystem::path dataDirectory = options.dataDirectory.value_or(scratch.path());
    if (dataDirectory.empty()) {
        std::cerr << "lockup: cannot create a scratch data folder for the bench\n";
        return 1;
    }

    nlohmann::json figures;
    {
        GameHost host(dataDirectory, options.seed.value_or(1));
        figures = MeasureGameScene(host, options.benchFrames);
        if (const std::optional<int> unusable = EndForUnusableGameData(host.engine())) return *unusable;
    }  // one engine runs at a time
    figures["frames"] = options.benchFrames;
    figures["opengl"] = MeasureThroughOpenGl(dataDirectory, options);
    std::cout << figures.dump() << std::endl;
    return 0;
}

}  // namespace app
