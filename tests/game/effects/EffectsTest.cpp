/*
 * Checks three small components by stepping a world and reading what they changed: a material
 * value that swings over time, two rotators and a switch on the player's input. Frame lengths are
 * chosen so that the expected values come out as round numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/mesh/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/FoamController.h"
#include "game/effects/Rotation.h"
#include "game/effects/SimpleRotatorV2.h"
#include "game/player/MobileDisableAutoSwitchControls.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(FoamControllerTest, SwingsTheSharedMaterialOncePerPeriod) {
    testing_support::TestWorld world({.frameSeconds = 0.25});
    // The test keeps a share of the very material the renderer uses, so it can read what the foam
    // controller writes.
    auto material = std::make_shared<engine::Material>("water");
    engine::GameObject& water = world.Create("Water");
    water.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::MakePlane()), material);
    auto& foam = water.AddComponent<FoamController>();

    struct Sample {
        int frames;  // 0.25 s each
        float foamDir;
    };
    // t = 1 s is the top of the swing, t = 2 s back to the middle, t = 3 s the bottom.
    int stepped = 0;
    for (const Sample& sample : {Sample{4, 1.0f}, Sample{8, 0.0f}, Sample{12, -1.0f}, Sample{16, 0.0f}}) {
        // Sample.frames counts from the start of the test, so only the difference is stepped: from
        // 4 to 8 means 4 more frames, or 1 s.
        world.Step(sample.frames - stepped);
        stepped = sample.frames;
        EXPECT_NEAR(material->GetFloat("_FoamDir"), sample.foamDir, 1e-4f) << "t = " << foam.timer;
    }
}

TEST(RotatorsTest, FrameRotatorFollowsTimeAndStepRotatorCountsSteps) {
    testing_support::TestWorld world({.frameSeconds = 0.1});
    auto& frame = world.Create("Frame").AddComponent<SimpleRotatorV2>();
    frame.Speed = 90.0f;
    frame.RotationVector = {0.0f, 1.0f, 0.0f};
    auto& step = world.Create("Step").AddComponent<Rotation>();
    step.direction = {0.0f, 1.0f, 0.0f};
    step.speed = 2.0f;
    world.Step(5);  // half a second: 25 physics steps
    // The frame rotator turns 90 degrees a second, so 0.5 s gives 45. The step rotator turns 2
    // degrees per physics step whatever the frame length, so 25 steps give 50.
    EXPECT_NEAR(frame.transform().eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(step.transform().eulerAngles().y, 50.0f, 1e-3f);
}

TEST(MobileDisableAutoSwitchControlsTest, StopsSchemeSwitchingOnItsFirstFrame) {
    testing_support::TestWorld world;
    auto& input = world.Create("Player").AddComponent<engine::PlayerInput>();
    world.Create("Switch").AddComponent<MobileDisableAutoSwitchControls>().playerInput = &input;
    EXPECT_FALSE(input.neverAutoSwitchControlSchemes());
    world.Step();
    EXPECT_TRUE(input.neverAutoSwitchControlSchemes());
}

}  // namespace
