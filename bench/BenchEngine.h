#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/loop/Engine.h"
#include "engine/render/gl/UseOpenGl.h"
#include "engine/window/Window.h"

namespace bench {

// An engine on a scratch data folder (removed afterwards), quiet, with a 1280x720 screen.
class BenchEngine {
public:
    BenchEngine() : m_Folder((std::filesystem::temp_directory_path() / "lockup-bench-XXXXXX").string()) {
        if (mkdtemp(m_Folder.data()) == nullptr) return;
        engine::EngineConfig config;
        config.dataDirectory = m_Folder;
        config.assetsDirectory = LOCKUP_SOURCE_ASSETS_DIR;
        m_Engine = std::make_unique<engine::Engine>(std::move(config));
        m_Engine->log().SetEnabled(false);
        m_Engine->screen().SetSize(1280, 720);
    }
    ~BenchEngine() {
        m_Engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    engine::Engine* get() const { return m_Engine.get(); }

private:
    std::string m_Folder;
    std::unique_ptr<engine::Engine> m_Engine;
};

// A 1280x720 window with a scratch engine drawing into it through OpenGL; `error` says why when it cannot
// start (run the OpenGL benchmarks under xvfb-run).
class GlBench {
public:
    explicit GlBench(const char* title) {
        m_Window =
            engine::Window::Open({.title = title, .width = 1280, .height = 720, .resizable = false}, m_Error);
        if (!m_Window) return;
        if (m_Engine.get() == nullptr) {
            m_Error = "no temporary folder";
            return;
        }
        const glm::ivec2 pixels = m_Window->drawableSize();
        m_Engine.get()->screen().SetSize(pixels.x, pixels.y);
        m_Renderer = engine::UseOpenGl(*m_Engine.get(), m_Error);
    }

    bool ready() const { return m_Renderer != nullptr; }
    const std::string& error() const { return m_Error; }
    engine::Engine& engine() { return *m_Engine.get(); }
    engine::GlRenderer& renderer() { return *m_Renderer; }
    engine::Window& window() { return *m_Window; }

private:
    std::string m_Error;
    std::unique_ptr<engine::Window> m_Window;  // outlives the engine, whose renderer uses its context
    BenchEngine m_Engine;
    engine::GlRenderer* m_Renderer = nullptr;
};

}  // namespace bench
