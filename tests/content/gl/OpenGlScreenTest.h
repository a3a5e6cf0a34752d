#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/gl/UseOpenGl.h"
#include "engine/window/Window.h"
#include "tests/support/TestWorld.h"

// A test world drawn through OpenGL in a 1280x720 window, as a player sees it, with the pictures it keeps in
// LOCKUP_SCREENSHOT_DIR. Derived fixtures build their scene in SetUp after OpenWindow.
class OpenGlScreenTest : public testing::Test {
protected:
    explicit OpenGlScreenTest(testing_support::TestWorldOptions options = {}) : world(options) {}

    // Opens the window and puts OpenGL in place of the null renderer; a step that fails fails the test.
    void OpenWindow(const char* title) {
        std::string failure;
        window =
            engine::Window::Open({.title = title, .width = 1280, .height = 720, .resizable = false}, failure);
        ASSERT_NE(window, nullptr) << failure << " (run under xvfb-run)";
        const glm::ivec2 pixels = window->drawableSize();
        world.engine().screen().SetSize(pixels.x, pixels.y);
        ASSERT_NE(engine::UseOpenGl(world.engine(), failure), nullptr) << failure;
        std::filesystem::create_directories(LOCKUP_SCREENSHOT_DIR);
    }

    void TearDown() override {
        world.engine().ReplaceRenderer([] { return nullptr; });
        window.reset();
    }

    // Saves the next frame as `name` and says whether it was written.
    bool Screenshot(const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(LOCKUP_SCREENSHOT_DIR) / name;
        std::filesystem::remove(file);
        world.engine().renderer().RequestScreenshot(file);
        world.Step();
        return std::filesystem::exists(file);
    }

    testing_support::TestWorld world;
    std::unique_ptr<engine::Window> window;
};
