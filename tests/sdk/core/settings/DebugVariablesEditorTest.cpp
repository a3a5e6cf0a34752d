/*
 * Checks a settings section whose switches are stored as JSON but read through getters that also
 * require a debug build and the main debug switch. The second test follows the same switches into
 * the start-up hook, which instantiates the matching overlay templates if they are registered.
 * Sections are read from JSON because that fills the stored fields directly.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/json/JsonUtility.h"
#include "sdk/core/settings/DebugVariablesEditor.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;
using VelmoraSDKSlim::DebugVariablesEditor;

namespace {

// Fields absent from the JSON keep their defaults. A parse failure is reported as a test failure,
// yet the section is still returned.
DebugVariablesEditor SectionFrom(const std::string& json) {
    DebugVariablesEditor section;
    const engine::JsonResult read = engine::FromJsonOverwrite(json, section);
    EXPECT_TRUE(read) << read.Error();
    return section;
}

constexpr const char* kAllOn =
    R"({"m_DebugMode": true, "m_GodMode": true, "m_EmulateLowFPS": true, "m_ShowFPSCounter": true,
        "m_ShowGameLoopButtons": true})";
// With every feature on and the main switch off, a feature that reads as on would have skipped the
// main switch.
constexpr const char* kAllButDebugMode =
    R"({"m_DebugMode": false, "m_GodMode": true, "m_EmulateLowFPS": true, "m_ShowFPSCounter": true,
        "m_ShowGameLoopButtons": true})";

// The all-on section reads as on in a debug build and as off in a release build, so the stored
// values alone decide nothing.
TEST(DebugVariablesEditorTest, SwitchesCountOnlyInADebugBuildWithDebugMode) {
    const struct {
        bool debugBuild;
        const char* json;
        bool expected;
    } cases[] = {
        {true, kAllOn, true},
        {false, kAllOn, false},
        {true, kAllButDebugMode, false},
    };
    for (const auto& c : cases) {
        // The world must exist before the getters are called, since it supplies the debug-build
        // flag they depend on.
        TestWorld world({.isDebugBuild = c.debugBuild});
        const DebugVariablesEditor section = SectionFrom(c.json);
        SCOPED_TRACE(std::string(c.debugBuild ? "debug build, " : "release build, ") + c.json);
        EXPECT_EQ(section.DebugMode(), c.expected);
        EXPECT_EQ(section.GodMode(), c.expected);
        EXPECT_EQ(section.EmulateLowFPS(), c.expected);
        EXPECT_EQ(section.ShowFPSCounter(), c.expected);
        EXPECT_EQ(section.ShowGameLoopButtons(), c.expected);
    }

    TestWorld world;
    DebugVariablesEditor section = SectionFrom(R"({"m_DebugMode": true})");
    EXPECT_TRUE(section.DebugMode()) << "the main switch alone turns on no feature";
    EXPECT_FALSE(section.GodMode());
    // The setter changes the stored switch; the getter follows at once because debug mode is
    // already on.
    section.SetShowGameLoopButtons(true);
    EXPECT_TRUE(section.ShowGameLoopButtons());
}

TEST(DebugVariablesEditorTest, InstantiatesTheOverlaysThatAreOnAndRegistered) {
    // The rows separate the conditions: each overlay alone, both together, both blocked by the
    // main switch, and both wanted but with no template registered.
    const struct {
        const char* json;
        bool registered;
        bool expectCounter;
        bool expectButtons;
    } cases[] = {
        {kAllOn, true, true, true},
        {R"({"m_DebugMode": true, "m_ShowFPSCounter": true})", true, true, false},
        {R"({"m_DebugMode": true, "m_ShowGameLoopButtons": true})", true, false, true},
        {kAllButDebugMode, true, false, false},
        {kAllOn, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.json) + (c.registered ? " registered" : " not registered"));
        TestWorld world;
        auto& scenes = world.engine().scenes();
        if (c.registered) {
            for (const auto path : {DebugVariablesEditor::k_FrameRateCounterTemplate,
                                    DebugVariablesEditor::k_GameLoopButtonsTemplate}) {
                world.engine().resources().RegisterTemplate(
                    std::string(path), [path](engine::Scene& scene) -> engine::GameObject& {
                        return scene.CreateGameObject(std::string(path));
                    });
            }
        }
        SectionFrom(c.json).InitOnGameManagerAwakeEvent();
        EXPECT_EQ(scenes.Find(DebugVariablesEditor::k_FrameRateCounterTemplate) != nullptr, c.expectCounter);
        EXPECT_EQ(scenes.Find(DebugVariablesEditor::k_GameLoopButtonsTemplate) != nullptr, c.expectButtons);
        EXPECT_TRUE(world.logs().Lines().empty()) << "a missing overlay template is no error";
    }
}

}  // namespace
