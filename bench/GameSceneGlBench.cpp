// A frame of the game scene at 1280x720 through the OpenGL renderer, in the opening street view as a player
// first sees it: the whole engine frame, finished by the GPU and presented. Run it under xvfb-run to measure
// Mesa's software renderer.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "bench/GlFrameTiming.h"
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
    bench::TimeGlFrames(gl, state);
}
BENCHMARK(BM_GameSceneFrameWithOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
