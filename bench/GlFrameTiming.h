#pragma once

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "bench/BenchEngine.h"

namespace bench {

// Times whole frames of the scene `gl` runs: the engine frame, finished by the GPU and presented. Reports
// the frame rate and the draw calls of the last frame.
inline void TimeGlFrames(GlBench& gl, benchmark::State& state) {
    engine::Engine& engine = gl.engine();
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        glFinish();
        gl.window().SwapBuffers();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = engine.renderer().stats().drawCalls;
}

}  // namespace bench
