// A frame of the showcase scene at 1280x720 through the OpenGL renderer, as `lockup --demo` shows it: the
// whole engine frame (tweens, interface, two cameras), finished by the GPU and presented. Run it under
// xvfb-run to measure Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "bench/BenchEngine.h"
#include "content/GameContent.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/Window.h"

namespace {

void BM_DemoSceneFrameWithOpenGl(benchmark::State& state) {
    std::string failure;
    auto window = engine::Window::Open(
        {.title = "demo bench", .width = 1280, .height = 720, .resizable = false}, failure);
    if (!window) return state.SkipWithError(("no window: " + failure).c_str());
    bench::BenchEngine bench;
    if (bench.get() == nullptr) return state.SkipWithError("no temporary folder");
    engine::Engine& engine = *bench.get();
    const glm::ivec2 pixels = window->drawableSize();
    engine.screen().SetSize(pixels.x, pixels.y);
    const bool gl = engine.ReplaceRenderer([&]() -> std::unique_ptr<engine::Renderer> {
        return engine::GlRenderer::Create(engine.scenes(), engine.screen(), engine.log(), failure);
    });
    if (!gl) return state.SkipWithError(failure.c_str());
    content::RegisterGameContent(engine);
    engine.scenes().LoadScene(content::kDemoSceneIndex);
    for (int frame = 0; frame < 30; ++frame)
        engine.Frame(1.0 / 60.0);

    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        glFinish();
        window->SwapBuffers();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = engine.renderer().stats().drawCalls;
}
BENCHMARK(BM_DemoSceneFrameWithOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
