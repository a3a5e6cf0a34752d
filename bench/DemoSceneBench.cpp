// A frame of the showcase scene at 1280x720 through the OpenGL renderer, as `lockup --demo` shows it: the
// whole engine frame (tweens, interface, two cameras), finished by the GPU and presented. Run it under
// xvfb-run to measure Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "bench/BenchEngine.h"
#include "content/GameContent.h"

namespace {

void BM_DemoSceneFrameWithOpenGl(benchmark::State& state) {
    bench::GlBench gl("demo bench");
    if (!gl.ready()) return state.SkipWithError(gl.error().c_str());
    engine::Engine& engine = gl.engine();
    content::RegisterGameContent(engine);
    engine.scenes().LoadScene(content::kDemoSceneIndex);
    for (int frame = 0; frame < 30; ++frame)
        engine.Frame(1.0 / 60.0);

    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        glFinish();
        gl.window().SwapBuffers();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = engine.renderer().stats().drawCalls;
}
BENCHMARK(BM_DemoSceneFrameWithOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
