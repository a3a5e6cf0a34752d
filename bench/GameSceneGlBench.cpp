// A frame of the game scene at 1280x720 through the OpenGL renderer, in the opening street view as a player
// first sees it: the whole engine frame, finished by the GPU and presented. Run it under xvfb-run to measure
// Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "bench/BenchEngine.h"
#include "content/GameContent.h"
#include "content/sounds/GameSound.h"

namespace {

void BM_GameSceneFrameWithOpenGl(benchmark::State& state) {
    bench::GlBench gl("game scene bench");
    if (!gl.ready()) return state.SkipWithError(gl.error().c_str());
    engine::Engine& engine = gl.engine();
    content::RegisterGameContent(engine);
    engine.scenes().LoadScene(content::kGameSceneIndex);
    engine.services().Get<content::GameSoundLibrary>()->WaitUntilMade();
    for (int frame = 0; frame < 60; ++frame)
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
BENCHMARK(BM_GameSceneFrameWithOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
