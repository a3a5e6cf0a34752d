/*
 * Reads the real settings files through the asset singletons and pins the values a run starts
 * with. A change to those files that alters a default shows up here.
 */
#include <gtest/gtest.h>

#include "sdk/core/settings/GameConfig.h"
#include "sdk/core/settings/GameSettings.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::GameConfig;
using VelmoraSDKSlim::GameSettings;

namespace {

// The shipped assets: the logger is on and the debug tools work in a debug build.
TEST(SettingsAssetsTest, ShippedAssetsHoldTheRunTimeDefaults) {
    // Needed before the first Instance call, because the engine supplies the assets folder.
    testing_support::TestWorld world;
    const GameSettings* settings = GameSettings::Instance();
    const GameConfig* config = GameConfig::Instance();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(config, nullptr);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(world.logs().Lines().empty()) << world.logs().Lines().front().text;

    EXPECT_TRUE(settings->General.IsDebugEnabled);
    // These getters also depend on the build kind; the default test world counts as a debug build.
    EXPECT_TRUE(config->Debug.DebugMode());
    EXPECT_TRUE(config->Debug.ShowGameLoopButtons());
    EXPECT_FALSE(config->Debug.ShowFPSCounter());
    EXPECT_FALSE(config->Debug.GodMode());
    EXPECT_FALSE(config->Debug.EmulateLowFPS());
    EXPECT_EQ(config->Input.DragSensitivity, glm::vec2(1.0f, 1.0f));
    EXPECT_TRUE(config->Menus.UseScreenSettings);
    EXPECT_FLOAT_EQ(config->Menus.TimeToShowNoThanks, 2.0f);
    EXPECT_FLOAT_EQ(config->Menus.TimeToAllowRevive, 10.0f);
}

}  // namespace
