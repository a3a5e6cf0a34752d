#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing and counts what it would have drawn: the renderer of tests and headless runs. What each
// camera saw is in `lastFrame()`.
class NullRenderer final : public Renderer {
public:
    NullRenderer(const SceneManager& scenes, const Screen& screen, Logger& log)
        : Renderer(scenes, screen, log) {}

    std::optional<Image> ReadScreen() override { return std::nullopt; }
    std::string Describe() const override { return "null renderer"; }
    int framesDrawn() const { return m_FramesDrawn; }

protected:
    void Draw(const FramePlan& plan, RenderStats& stats) override;

private:
    int m_FramesDrawn = 0;
};

}  // namespace engine
