/*
 * Checks how world points and screen points map into a canvas's UI space, using a world with one
 * tagged main camera.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/core/utils/Utils.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::Utils;

namespace {

TEST(UtilsInterfaceTest, WorldPointLandsWhereTheMainCameraSeesIt) {
    testing_support::TestWorld world;
    world.engine().screen().SetSize(1280, 720);
    engine::GameObject& eye = world.Create("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(world.scene(), "Canvas", {1920, 1080}, 0.5f);
    world.Step();

    // The point lies straight ahead of a camera at the origin, so it lands in the middle of the
    // screen: 1280 / 2 = 640 and 720 / 2 = 360. The result is in screen pixels, not in the
    // canvas's 1920 x 1080 units, and its depth is flattened to 0.
    const glm::vec3 ahead = Utils::WorldToUISpace(canvas, {0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(ahead.x, 640.0f, 0.5f);
    EXPECT_NEAR(ahead.y, 360.0f, 0.5f);
    EXPECT_FLOAT_EQ(ahead.z, 0.0f);
    const glm::vec3 right = Utils::WorldToUISpace(canvas, {2.0f, 0.0f, 10.0f});
    EXPECT_GT(right.x, ahead.x) << "+X is to the right on screen";

    const glm::vec3 corner = Utils::ScreenToUISpace(canvas, {100.0f, 50.0f});
    EXPECT_NEAR(corner.x, 100.0f, 0.01f);
    EXPECT_NEAR(corner.y, 50.0f, 0.01f);
}

}  // namespace
