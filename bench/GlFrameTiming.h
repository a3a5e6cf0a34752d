#pragma once

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "bench/BenchEngine.h"

namespace bench {

// Processor seconds used so far by every thread of this process: with a software renderer the drawing is
// spread over threads of its own, and on a loaded machine this says more than the wall clock.
inline double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The fragments one more frame writes: the pixels shaded, overdraw included, counted by the GPU. Unlike the
// times it does not move with the machine's load, so it compares two builds' drawing exactly.
inline double FragmentsOfOneFrame(GlBench& gl) {
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    gl.engine().Frame(1.0 / 60.0);
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    glDeleteQueries(1, &query);
    gl.window().SwapBuffers();
    return static_cast<double>(samples);
}

// Times whole frames of the scene `gl` runs: the engine frame, finished by the GPU and presented. Reports
// the frame rate, the processor time of all threads per frame (with LP_NUM_THREADS=0 Mesa's software
// renderer draws on this thread, so the benchmark's own CPU time is the whole cost), and the draw calls and
// triangles of the last frame, and the fragments of one more.
inline void TimeGlFrames(GlBench& gl, benchmark::State& state) {
    engine::Engine& engine = gl.engine();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        glFinish();
        gl.window().SwapBuffers();
    }
    const double cpuSeconds = ProcessCpuSeconds() - cpuBefore;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allThreadsCpuMs"] = cpuSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = engine.renderer().stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(engine.renderer().stats().triangles);
    state.counters["fragments"] = FragmentsOfOneFrame(gl);
}

}  // namespace bench
