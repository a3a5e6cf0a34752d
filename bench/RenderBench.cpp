// Rendering a small town of 3,000 primitives (300 lots of ten pieces each) at 1280 x 720: planning alone
// with the null renderer, and the whole frame through OpenGL when a display is there (run under
// `xvfb-run -s "-screen 0 1280x720x24"` for Mesa's software renderer).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>

#include <epoxy/gl.h>

#include "bench/BenchEngine.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/Window.h"

namespace {

constexpr int kLotsAcross = 20;
constexpr int kLotsDeep = 15;
// Must match the piece calls made per lot in BuildTown, since only the reported total uses it:
// walls, roof, door, four windows, chimney, trunk and crown make 10, and 20 x 15 x 10 gives 3,000.
constexpr int kPiecesPerLot = 10;

// An engine on a scratch data folder, removed afterwards.

// Lots of a house (walls, roof, door, four windows, chimney) and a tree (trunk, crown), seen from above
// at an angle, in the sun and a light fog.
void BuildTown(engine::Engine& engine) {
    engine::Scene& scene = engine.scenes().CreateScene("Town");
    // Every piece shares one of these four meshes and one of the ten materials below; position and
    // scale alone tell pieces of a kind apart.
    auto box = std::make_shared<engine::Mesh>(engine::MakeBox());
    auto wedge = std::make_shared<engine::Mesh>(engine::MakeWedge());
    auto cylinder = std::make_shared<engine::Mesh>(engine::MakeCylinder());
    auto cone = std::make_shared<engine::Mesh>(engine::MakeCone());
    const std::array<glm::vec4, 6> wallColors{
        glm::vec4(0.9f, 0.85f, 0.7f, 1), glm::vec4(0.7f, 0.8f, 0.9f, 1), glm::vec4(0.9f, 0.6f, 0.5f, 1),
        glm::vec4(0.6f, 0.8f, 0.6f, 1),  glm::vec4(0.8f, 0.8f, 0.8f, 1), glm::vec4(0.9f, 0.8f, 0.4f, 1)};
    std::vector<std::shared_ptr<engine::Material>> walls;
    for (const glm::vec4& color : wallColors)
        walls.push_back(std::make_shared<engine::Material>("wall", color));
    auto roof = std::make_shared<engine::Material>("roof", glm::vec4(0.6f, 0.25f, 0.2f, 1));
    auto trim = std::make_shared<engine::Material>("trim", glm::vec4(0.3f, 0.25f, 0.2f, 1));
    auto glass = std::make_shared<engine::Material>("glass", glm::vec4(0.4f, 0.6f, 0.8f, 1));
    auto leaves = std::make_shared<engine::Material>("leaves", glm::vec4(0.3f, 0.6f, 0.3f, 1));

    const auto piece = [&](const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                           const std::shared_ptr<engine::Material>& material, const glm::vec3& position,
                           const glm::vec3& scale) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(scale);
        object.AddComponent<engine::MeshRenderer>(mesh, material);
    };
    for (int x = 0; x < kLotsAcross; ++x) {
        for (int z = 0; z < kLotsDeep; ++z) {
            // Lots stand 8 apart, centred on their own origin: x runs from -80 to 72 and z from 0
            // to 112, away from the camera.
            const glm::vec3 lot(static_cast<float>(x - kLotsAcross / 2) * 8.0f, 0.0f,
                                static_cast<float>(z) * 8.0f);
            // As 7 leaves 1 when divided by the 6 colours, the index moves on by one per lot in
            // both directions, so adjoining houses differ: lot (2, 3) gives 17 % 6 = 5, the last
            // colour.
            piece("walls", box, walls[static_cast<std::size_t>(x * 7 + z) % walls.size()],
                  lot + glm::vec3(0, 1.5f, 0), {4, 3, 4});
            // Walls 3 high centred at 1.5 end at y = 3, where a roof 1.5 high centred at 3.75
            // begins.
            piece("roof", wedge, roof, lot + glm::vec3(0, 3.75f, 0), {4, 1.5f, 4});
            // The wall face is at z = -2, so a door 0.05 thick centred at -2.02 stands just proud
            // of it; flush with the wall, the two surfaces would fight for the same depth.
            piece("door", box, trim, lot + glm::vec3(0, 0.9f, -2.02f), {0.9f, 1.8f, 0.05f});
            for (int window = 0; window < 4; ++window) {
                // The first two windows go left and the last two right, with even ones in front
                // and odd ones behind: window 2 sits at x = 1.2, z = -2.02.
                const float side = window < 2 ? -1.2f : 1.2f;
                piece("window", box, glass, lot + glm::vec3(side, 2.0f, window % 2 == 0 ? -2.02f : 2.02f),
                      {0.8f, 0.8f, 0.05f});
            }
            piece("chimney", cylinder, trim, lot + glm::vec3(1.2f, 4.2f, 1.0f), {0.5f, 1.2f, 0.5f});
            piece("trunk", cylinder, trim, lot + glm::vec3(3.0f, 0.75f, -3.0f), {0.3f, 1.5f, 0.3f});
            // The crown is 2.2 high about y = 2.5, so it starts at 1.4 and overlaps the top of the
            // trunk at 1.5, leaving no gap.
            piece("crown", cone, leaves, lot + glm::vec3(3.0f, 2.5f, -3.0f), {1.6f, 2.2f, 1.6f});
        }
    }
    engine::GameObject& eye = scene.CreateGameObject("camera");
    eye.transform().SetPosition({0, 30, -25});
    eye.transform().SetEulerAngles({35, 0, 0});
    eye.AddComponent<engine::Camera>();
    engine::GameObject& sun = scene.CreateGameObject("sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>();
}

void ReportFrame(benchmark::State& state, const engine::Renderer& renderer) {
    // The size of the scene as built, to set against the drawn count; the other counters come from
    // the renderer's statistics, so a frame must have been rendered before this is called.
    state.counters["primitives"] = kLotsAcross * kLotsDeep * kPiecesPerLot;
    state.counters["drawn"] = static_cast<double>(renderer.stats().renderersDrawn);
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}

void BM_PlanTownFrame(benchmark::State& state) {
    bench::BenchEngine bench;
    if (bench.get() == nullptr) return state.SkipWithError("no temporary folder");
    engine::Engine& engine = *bench.get();
    engine::Renderer& renderer = engine.renderer();
    BuildTown(engine);
    // An untimed frame first, so that one-time work on the new scene stays out of the measurement.
    // The loop calls the renderer directly, without the rest of the engine frame.
    renderer.RenderFrame();
    for (auto _ : state)
        renderer.RenderFrame();
    ReportFrame(state, renderer);
}
BENCHMARK(BM_PlanTownFrame)->Unit(benchmark::kMicrosecond);

// The frame as the player waits for it: planned, drawn, finished by the GPU and shown.
void BM_DrawTownFrameWithOpenGl(benchmark::State& state) {
    bench::GlBench gl("render bench");
    if (!gl.ready()) return state.SkipWithError(gl.error().c_str());
    engine::Engine& engine = gl.engine();
    engine::GlRenderer* renderer = &gl.renderer();
    engine::Window* window = &gl.window();
    renderer->settings().fogMode = engine::FogMode::Linear;
    BuildTown(engine);
    renderer->RenderFrame();
    // Waits for the warm-up frame's drawing, which would otherwise spill into the first timed
    // pass.
    glFinish();
    for (auto _ : state) {
        renderer->RenderFrame();
        // OpenGL calls may return before the drawing is done, so without this wait the loop could
        // time little more than handing over the commands.
        glFinish();
        window->SwapBuffers();
    }
    // Taken after the loop so that saving the picture is not timed. The request comes before the
    // extra frame that serves it, and the counters below are then read after that frame.
    if (const char* shot = std::getenv("LOCKUP_BENCH_SCREENSHOT")) {
        renderer->RequestScreenshot(shot);
        renderer->RenderFrame();
    }
    ReportFrame(state, *renderer);
    state.SetLabel(window->DescribeContext());
}
// Wall-clock time, because waiting for the GPU or for a software renderer's own threads does not
// show in this thread's processor time.
BENCHMARK(BM_DrawTownFrameWithOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
