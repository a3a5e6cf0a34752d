#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/FramePlan.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/Image.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Logger;
class SceneManager;
class Screen;
class UiDrawList;

// Draws the frame: every enabled camera's view of the enabled mesh renderers (render targets first, then
// the screen), lit by the sun and the ambient light, fogged, and the interface on top. One runs at a time;
// cameras, mesh renderers, lights and outlines find it through `Current()` and join its registry while
// enabled. The backends (OpenGL, and the null one for tests and headless runs) only draw the plan.
class Renderer {
public:
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The running renderer, or null when none runs.
    static Renderer* Current();

    RenderRegistry& registry() { return m_Registry; }
    const RenderRegistry& registry() const { return m_Registry; }
    RenderSettings& settings() { return m_Settings; }
    const RenderSettings& settings() const { return m_Settings; }

    // Draws one frame, with the interface's triangles (when given) over everything.
    void RenderFrame(const UiDrawList* interface = nullptr);
    // What the last frame drew and what it cost.
    const FramePlan& lastFrame() const { return m_Plan; }
    const RenderStats& stats() const { return m_Stats; }

    // The screen as last drawn, before it is presented; nothing from a backend that draws no pixels.
    virtual std::optional<Image> ReadScreen() = 0;
    // Saves the next frame drawn as a PNG; success or failure is logged.
    void RequestScreenshot(std::filesystem::path path);
    virtual std::string Describe() const = 0;

protected:
    // Picks up the cameras, renderers, lights and outlines already enabled in the loaded scenes.
    Renderer(const SceneManager& scenes, const Screen& screen, Logger& log);

    // Draws the plan, counting draw calls, triangles and uploads into `stats`.
    virtual void Draw(const FramePlan& plan, RenderStats& stats) = 0;
    Logger& log() const { return m_Log; }

private:
    void SaveScreenshots();

    const Screen& m_Screen;
    Logger& m_Log;
    RenderRegistry m_Registry;
    RenderSettings m_Settings;
    FramePlanner m_Planner;
    FramePlan m_Plan;
    RenderStats m_Stats;
    std::vector<std::filesystem::path> m_ScreenshotRequests;
};

}  // namespace engine
