/*
 * Checks that pointer travel in pixels is divided by the screen's dpi to give a drag in inches,
 * and which dpi stands in when the screen reports none.
 */
#include <gtest/gtest.h>

#include "sdk/core/input/InputManager.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::InputManager;

namespace {

TEST(InputManagerTest, DragIsMeasuredInInchesOfScreenTravel) {
    testing_support::TestWorld world({.frameSeconds = 0.02});
    world.engine().screen().SetDpi(200.0f);
    engine::Input& input = world.engine().input();
    auto& manager = world.Create("InputManager").AddComponent<InputManager>();

    input.ReportMouseMove({300.0f, 400.0f});
    world.Step();
    // The pointer is already at x = 300 when the press begins, so the drag is measured from there.
    manager.InputDown();
    for (float x : {325.0f, 350.0f, 375.0f, 400.0f}) {
        input.ReportMouseMove({x, 400.0f});
        world.Step();
    }
    // From 300 to 400 px at 200 dpi is 100 / 200 = 0.5 inch.
    EXPECT_FLOAT_EQ(manager.Drag().x, 0.5f);
    EXPECT_FLOAT_EQ(manager.Drag().y, 0.0f);
    EXPECT_FLOAT_EQ(manager.DeltaDrag().x, 0.125f) << "the last step moved 25 px";

    manager.InputUp();
    // Releasing clears both values at once, with no further frame needed.
    EXPECT_EQ(manager.Drag(), glm::vec2(0.0f));
    EXPECT_EQ(manager.DeltaDrag(), glm::vec2(0.0f));
}

TEST(InputManagerTest, ScreenWithoutDensityCountsAs320Dpi) {
    testing_support::TestWorld world;
    world.engine().screen().SetDpi(0.0f);
    auto& manager = world.Create("InputManager").AddComponent<InputManager>();
    EXPECT_FLOAT_EQ(manager.screenData().FinalDPI, 320.0f);
    EXPECT_FLOAT_EQ(manager.screenData().ScreenSizeInch.x, 1280.0f / 320.0f);
}

}  // namespace
