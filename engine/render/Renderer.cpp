/*
 * Runs a frame in fixed order: plan it from the registry, fill the statistics from the plan, let
 * the derived class draw, then save requested screenshots. The constructor publishes the instance
 * through Current(), which is how components reach the registry to join and leave.
 */
#include "engine/render/Renderer.h"

#include <cassert>
#include <chrono>

#include "engine/log/Logger.h"
#include "engine/window/Screen.h"

namespace engine {

namespace {
Renderer* s_Current = nullptr;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

Renderer::Renderer(const SceneManager& scenes, const Screen& screen, Logger& log)
    : m_Screen(screen), m_Log(log), m_Planner(log) {
    assert(s_Current == nullptr && "only one renderer runs at a time");
    s_Current = this;
    // Components enabled before this renderer existed found no current one to join, so they are
    // gathered here.
    m_Registry.AddEnabledIn(scenes);
}

Renderer::~Renderer() {
    // Components destroyed after this find no renderer and so leave the dead registry alone.
    s_Current = nullptr;
}

Renderer* Renderer::Current() {
    return s_Current;
}

void Renderer::RenderFrame(const UiDrawList* interface) {
    const auto start = std::chrono::steady_clock::now();
    m_Planner.Plan(m_Registry, m_Settings, glm::ivec2(m_Screen.width(), m_Screen.height()), interface,
                   m_Plan);
    // Counters start from zero each frame because Draw adds to them.
    m_Stats = RenderStats{};
    m_Stats.views = static_cast<int>(m_Plan.views.size());
    for (const ViewPlan& view : m_Plan.views) {
        m_Stats.renderersDrawn += view.items.size();
        m_Stats.renderersCulled += view.culledCount;
    }
    m_Stats.planMilliseconds = MillisecondsSince(start);

    const auto drawStart = std::chrono::steady_clock::now();
    Draw(m_Plan, m_Stats);
    m_Stats.drawMilliseconds = MillisecondsSince(drawStart);
    // Runs after Draw so that the pixels read back belong to this frame.
    if (!m_ScreenshotRequests.empty()) SaveScreenshots();
}

void Renderer::RequestScreenshot(std::filesystem::path path) {
    m_ScreenshotRequests.push_back(std::move(path));
}

void Renderer::SaveScreenshots() {
    const std::optional<Image> screen = ReadScreen();
    for (const std::filesystem::path& path : m_ScreenshotRequests) {
        // This text stands when ReadScreen gave no image; if there is one, a failing WritePng
        // replaces it with its own reason.
        std::string failure = "the " + Describe() + " draws no pixels";
        if (screen && WritePng(*screen, path, failure)) {
            m_Log.Log("screenshot saved to " + path.string());
        } else {
            m_Log.Error("screenshot " + path.string() + " not saved: " + failure);
        }
    }
    // Failed requests are dropped too, so each is tried once.
    m_ScreenshotRequests.clear();
}

}  // namespace engine
