// Frames of the game scene at 1280x720 through the OpenGL renderer: the whole engine frame, finished by the
// GPU and presented. First the opening view as a player first sees it (the studio splash over the town for
// its first seconds), then the opening street once the splash has lifted, then the player stood at the
// busiest views along the autoplay bot's route. Run it under xvfb-run to measure Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/BenchEngine.h"
#include "bench/GlFrameTiming.h"
#include "content/GameContent.h"
#include "content/sounds/GameSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

struct RouteView {
    const char* name;
    glm::vec3 at;
    float yaw;
};

// Where the bot walks and drives: down the longest street, along the north street, at the two auction sites
// and in front of the pawn shop.
constexpr std::array kRouteViews = {
    RouteView{"middle street", {0, 0, -30}, 0}, RouteView{"north street", {-38, 0, 50}, 90},
    RouteView{"Maple site", {25, 0, 55}, 180},  RouteView{"harbour site", {45, 0, 25}, 90},
    RouteView{"pawn shop", {-45, 0, -25}, -90},
};

// The game scene loaded, its sounds made and its first second played.
bool StartGameScene(bench::GlBench& gl, benchmark::State& state) {
    if (!gl.ready()) {
        state.SkipWithError(gl.error().c_str());
        return false;
    }
    engine::Engine& engine = gl.engine();
    content::RegisterGameContent(engine);
    engine.scenes().LoadScene(content::kGameSceneIndex);
    engine.services().Get<content::GameSoundLibrary>()->WaitUntilMade();
    for (int frame = 0; frame < 60; ++frame)
        engine.Frame(1.0 / 60.0);
    return true;
}

void BM_GameSceneFrameWithOpenGl(benchmark::State& state) {
    bench::GlBench gl("game scene bench");
    if (!StartGameScene(gl, state)) return;
    bench::TimeGlFrames(gl, state);
}
BENCHMARK(BM_GameSceneFrameWithOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

// Past the studio splash that covers the town for its first seconds.
void LiftTheSplash(bench::GlBench& gl) {
    for (int frame = 0; frame < 20; ++frame)
        gl.engine().Frame(0.25);
}

void BM_GameSceneOpeningStreetWithOpenGl(benchmark::State& state) {
    bench::GlBench gl("game scene street bench");
    if (!StartGameScene(gl, state)) return;
    LiftTheSplash(gl);
    bench::TimeGlFrames(gl, state);
}
BENCHMARK(BM_GameSceneOpeningStreetWithOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameSceneRouteViewWithOpenGl(benchmark::State& state) {
    const RouteView& view = kRouteViews.at(static_cast<std::size_t>(state.range(0)));
    bench::GlBench gl("game scene route bench");
    if (!StartGameScene(gl, state)) return;
    LiftTheSplash(gl);
    engine::GameObject* player = gl.engine().scenes().FindWithTag("Player");
    if (player == nullptr) return state.SkipWithError("the game scene has no player");
    player->transform().SetPosition(view.at);
    player->transform().SetEulerAngles({0, view.yaw, 0});
    // Time for the signs in view to be painted and sent, and the camera to settle.
    for (int frame = 0; frame < 10; ++frame)
        gl.engine().Frame(1.0 / 60.0);
    state.SetLabel(view.name);
    bench::TimeGlFrames(gl, state);
}
BENCHMARK(BM_GameSceneRouteViewWithOpenGl)
    ->DenseRange(0, static_cast<int>(kRouteViews.size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
