#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/gl/UseOpenGl.h"
#include "engine/window/Window.h"
#include "tests/support/TestWorld.h"

// A test world drawn through OpenGL in a window (1280x720 unless given), as a player sees it, with the
// pictures it keeps in LOCKUP_SCREENSHOT_DIR. With LOCKUP_GL_FLAVOUR=es in the environment the context is
// OpenGL ES 3.0, the phone's, and the pictures go to its "es" folder. Derived fixtures build their scene in
// SetUp after OpenWindow.
class OpenGlScreenTest : public testing::Test {
protected:
    explicit OpenGlScreenTest(testing_support::TestWorldOptions options = {}) : world(options) {}

    static bool OnEs() {
        const char* flavour = std::getenv("LOCKUP_GL_FLAVOUR");
        return flavour != nullptr && std::string_view(flavour) == "es";
    }
    static std::filesystem::path ScreenshotFolder() {
        const std::filesystem::path folder = LOCKUP_SCREENSHOT_DIR;
        return OnEs() ? folder / "es" : folder;
    }

    // Opens the window and puts OpenGL in place of the null renderer; a step that fails fails the test.
    void OpenWindow(const char* title, glm::ivec2 size = {1280, 720}) {
        std::string failure;
        window =
            engine::Window::Open({.title = title,
                                  .width = size.x,
                                  .height = size.y,
                                  .resizable = false,
                                  .flavour = OnEs() ? engine::GlFlavour::Es : engine::GlFlavour::Desktop},
                                 failure);
        ASSERT_NE(window, nullptr) << failure << " (run under xvfb-run)";
        const glm::ivec2 pixels = window->drawableSize();
        world.engine().screen().SetSize(pixels.x, pixels.y);
        ASSERT_NE(engine::UseOpenGl(world.engine(), failure), nullptr) << failure;
        std::filesystem::create_directories(ScreenshotFolder());
    }

    void TearDown() override {
        world.engine().ReplaceRenderer([] { return nullptr; });
        window.reset();
    }

    // Saves the next frame as `name` and says whether it was written.
    bool Screenshot(const std::string& name) {
        const std::filesystem::path file = ScreenshotFolder() / name;
        std::filesystem::remove(file);
        world.engine().renderer().RequestScreenshot(file);
        world.Step();
        return std::filesystem::exists(file);
    }

    testing_support::TestWorld world;
    std::unique_ptr<engine::Window> window;
};
