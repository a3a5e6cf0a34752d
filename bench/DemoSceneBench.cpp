// A frame of the showcase scene at 1280x720 through the OpenGL renderer, as `lockup --demo` shows it: the
// whole engine frame (tweens, interface, two cameras), finished by the GPU and presented. Run it under
// xvfb-run to measure Mesa's software renderer.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "bench/GlFrameTiming.h"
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
    bench::TimeGlFrames(gl, state);
}
BENCHMARK(BM_DemoSceneFrameWithOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
