#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace testing_support {

struct TestWorldOptions {
    double frameSeconds = 1.0 / 60.0;
    bool isDebugBuild = true;
    std::uint64_t seed = 1;
};

// A running engine on a fresh data folder with one empty scene, stepped frame by frame with a fixed duration.
// What the engine logs is captured.
class TestWorld {
public:
    explicit TestWorld(TestWorldOptions options = {});
    ~TestWorld();

    engine::Engine& engine() { return *m_Engine; }
    engine::Scene& scene() { return *m_Scene; }
    const LogCapture& logs() const { return *m_Logs; }
    const std::vector<std::string>& openedUrls() const { return *m_OpenedUrls; }
    const std::filesystem::path& dataDirectory() const { return m_DataDirectory.path(); }

    engine::GameObject& Create(std::string name = "Object", engine::Transform* parent = nullptr);
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps frames until `done` holds, for work that completes on another thread (a decoder, a loopback
    // server): the bound is real time, since a loaded machine may hold such a thread back for longer than a
    // burst of headless frames lasts. Answers whether `done` held.
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds bound = std::chrono::seconds(20));
    // A player's click at a point of the screen: the mouse moves there, presses for a frame and lets go for
    // the next.
    void ClickAt(const glm::vec2& screenPoint);
    // The first object of that name in the active scene, searched depth first from each root; null if none.
    engine::Transform* FindInActiveScene(const std::string& name);
    double FrameSeconds() const { return m_Options.frameSeconds; }

private:
    TestWorldOptions m_Options;
    TempDirectory m_DataDirectory;
    std::shared_ptr<std::vector<std::string>> m_OpenedUrls;
    std::unique_ptr<engine::Engine> m_Engine;
    std::unique_ptr<LogCapture> m_Logs;
    engine::Scene* m_Scene = nullptr;
};

}  // namespace testing_support
