/*
 * Starts an engine on a temporary folder with a log capture and one scene, then advances it by
 * fixed-length frames. The stepping and clicking helpers all go through Step, so game time passes
 * only when a test asks for it.
 */
#include "tests/support/TestWorld.h"

#include <cmath>
#include <thread>

#include "engine/ui/UiBuilders.h"
#include "tests/support/RecordingUrlOpener.h"

namespace testing_support {

TestWorld::TestWorld(TestWorldOptions options)
    : m_Options(options), m_OpenedUrls(std::make_shared<std::vector<std::string>>()) {
    engine::EngineConfig config;
    config.dataDirectory = m_DataDirectory.path();
    config.assetsDirectory = LOCKUP_SOURCE_ASSETS_DIR;
    config.seed = options.seed;
    config.version = "0.0.0-test";
    config.isDebugBuild = options.isDebugBuild;
    config.urlOpener = std::make_unique<RecordingUrlOpener>(m_OpenedUrls);
    m_Engine = std::make_unique<engine::Engine>(std::move(config));
    // The capture needs the engine's logger, so lines written while the engine is being
    // constructed are not in it.
    m_Logs = std::make_unique<LogCapture>(m_Engine->log());
    m_Scene = &m_Engine->scenes().CreateScene("Test");
}

TestWorld::~TestWorld() {
    // Members are destroyed in reverse order, which would remove the log capture before the
    // engine. Resetting the engine first keeps the sink valid for anything logged during shutdown.
    m_Engine.reset();
}

engine::GameObject& TestWorld::Create(std::string name, engine::Transform* parent) {
    return m_Scene->CreateGameObject(std::move(name), parent);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        m_Engine->Frame(m_Options.frameSeconds);
}

bool TestWorld::StepUntil(const std::function<bool()>& done, std::chrono::seconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        Step();
        // The short sleep gives the other thread time to finish instead of spinning through
        // frames.
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

void TestWorld::StepSeconds(double seconds) {
    // The subtraction keeps rounding from adding a frame when the time is a whole number of
    // frames.
    Step(static_cast<int>(std::ceil(seconds / m_Options.frameSeconds - 1e-9)));
}

void TestWorld::ClickAt(const glm::vec2& screenPoint) {
    engine::Input& input = m_Engine->input();
    input.ReportMouseMove(screenPoint);
    input.ReportMouseButton(0, true);
    // Press and release are reported in separate frames, so the engine sees the button held for
    // one of them.
    Step();
    input.ReportMouseButton(0, false);
    Step();
}

engine::Transform* TestWorld::FindInActiveScene(const std::string& name) {
    engine::Scene* scene = m_Engine->scenes().GetActiveScene();
    if (scene == nullptr) return nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (engine::Transform* found = engine::ui::FindDeepChild(root->transform(), name)) return found;
    }
    return nullptr;
}

}  // namespace testing_support
