#include <gtest/gtest.h>

#include "sdk/menus/effects/UVPannerPerformance.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(UVPannerPerformanceTest, ScrollsTheMaterialTextureOffsetWithTime) {
    testing_support::TestWorld world({.frameSeconds = 0.25});
    auto material = std::make_shared<engine::Material>("belt");
    auto& panner = world.Create("Belt").AddComponent<VelmoraSDKSlim::UVPannerPerformance>();
    panner.Material = material;
    panner.AnimationSpeed = 0.2f;
    panner.AnimationDir = {1.0f, 0.5f};
    world.Step(3);
    // Each frame writes the offset reached so far, then moves on: after three quarter-second frames, two
    // moves.
    EXPECT_FLOAT_EQ(material->textureOffset().x, 0.1f);
    EXPECT_FLOAT_EQ(material->textureOffset().y, 0.05f);
}

}  // namespace
