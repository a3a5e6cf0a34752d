// The main thread's share of playing a video: each frame takes the newest decoded picture from the decoder's
// queue into the player's texture (a buffer swap) and, with OpenGL, sends it to the GPU. The decoding itself
// runs on the player's own thread and is kept out of the timing: before each frame the decoder is given the
// moment it needs to have the next picture ready.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include <epoxy/gl.h>

#include "bench/BenchEngine.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiBuilders.h"
#include "engine/video/VideoPlayer.h"
#include "engine/window/Window.h"

namespace {

constexpr double kPictureSeconds = 1.0 / 25.0;  // the sample's frame rate

// A looping 480x270 sample video shown full screen by a raw image; null when it does not prepare.
engine::video::VideoPlayer* StartVideo(engine::Engine& engine) {
    engine::Scene& scene = engine.scenes().CreateScene("Video");
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(scene, "Canvas", {1280.0f, 720.0f}, 0.5f);
    engine::ui::RawImage& screen =
        engine::ui::MakeRawImage(canvas.transform(), "Screen", nullptr, {1280.0f, 720.0f});
    auto& player = screen.gameObject().AddComponent<engine::video::VideoPlayer>();
    screen.SetTexture(&player.texture());
    player.SetUrl(LOCKUP_SOURCE_ASSETS_DIR "/crosspromo/KIV/VideoInterstitial/BrickFall.mp4");
    player.SetIsLooping(true);
    player.Play();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!player.isPlaying() && player.lastError().empty() && std::chrono::steady_clock::now() < deadline) {
        engine.Frame(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return player.isPlaying() ? &player : nullptr;
}

// Frames of one picture each; counts the frames that showed a new picture.
template <class AfterFrame>
void PlayPictures(benchmark::State& state, engine::Engine& engine, engine::video::VideoPlayer& player,
                  AfterFrame afterFrame) {
    long shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));  // the decoder's turn
        const long before = player.frame();
        state.ResumeTiming();
        engine.Frame(kPictureSeconds);
        afterFrame();
        state.PauseTiming();
        shown += player.frame() != before ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["newPictureShare"] =
        benchmark::Counter(static_cast<double>(shown) / static_cast<double>(state.iterations()));
}

void BM_VideoFrameHeadless(benchmark::State& state) {
    bench::BenchEngine bench;
    if (bench.get() == nullptr) return state.SkipWithError("no temporary folder");
    engine::video::VideoPlayer* player = StartVideo(*bench.get());
    if (player == nullptr) return state.SkipWithError("the sample video does not play");
    PlayPictures(state, *bench.get(), *player, [] {});
}
BENCHMARK(BM_VideoFrameHeadless)->Unit(benchmark::kMicrosecond);

// With the picture sent to the GPU and drawn (run under xvfb-run for Mesa's software renderer).
void BM_VideoFrameWithOpenGl(benchmark::State& state) {
    bench::GlBench gl("video bench");
    if (!gl.ready()) return state.SkipWithError(gl.error().c_str());
    engine::video::VideoPlayer* player = StartVideo(gl.engine());
    if (player == nullptr) return state.SkipWithError("the sample video does not play");
    engine::Window* window = &gl.window();
    PlayPictures(state, gl.engine(), *player, [window] {
        glFinish();
        window->SwapBuffers();
    });
    state.SetLabel(window->DescribeContext());
}
BENCHMARK(BM_VideoFrameWithOpenGl)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same window's frame with the picture held still: what the video adds is the difference.
void BM_StillPictureFrameWithOpenGl(benchmark::State& state) {
    bench::GlBench gl("video bench");
    if (!gl.ready()) return state.SkipWithError(gl.error().c_str());
    engine::video::VideoPlayer* player = StartVideo(gl.engine());
    if (player == nullptr) return state.SkipWithError("the sample video does not play");
    player->Stop();  // the last picture stays in the texture
    engine::Window* window = &gl.window();
    for (auto _ : state) {
        gl.engine().Frame(kPictureSeconds);
        glFinish();
        window->SwapBuffers();
    }
}
BENCHMARK(BM_StillPictureFrameWithOpenGl)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
