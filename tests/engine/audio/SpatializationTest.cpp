/*
 * Checks how loud a source is at a given distance. Tables of rolloff mode, distance and expected
 * gain feed one parameterized test of DistanceAttenuation, and a separate test covers SpatialGain,
 * which blends that attenuation with a flat gain of 1.
 */
#include <gtest/gtest.h>

#include "engine/audio/Spatialization.h"

using engine::AudioRolloffMode;
using engine::DistanceAttenuation;

namespace {

struct RolloffCase {
    AudioRolloffMode rolloff;
    float distance;
    float expected;
};

class DistanceAttenuationTest : public testing::TestWithParam<RolloffCase> {};

// Minimum distance 2, maximum 10.
TEST_P(DistanceAttenuationTest, FallsBetweenMinimumAndMaximumDistance) {
    const RolloffCase& c = GetParam();
    EXPECT_NEAR(DistanceAttenuation(c.rolloff, c.distance, 2.0f, 10.0f), c.expected, 1e-6f)
        << "at distance " << c.distance;
}

// Falls in a straight line: at 6 the gain is (10 - 6) / (10 - 2) = 0.5. Outside the range it is
// held at 1 and 0.
INSTANTIATE_TEST_SUITE_P(Linear, DistanceAttenuationTest,
                         testing::Values(RolloffCase{AudioRolloffMode::Linear, 0.0f, 1.0f},
                                         RolloffCase{AudioRolloffMode::Linear, 2.0f, 1.0f},
                                         RolloffCase{AudioRolloffMode::Linear, 6.0f, 0.5f},
                                         RolloffCase{AudioRolloffMode::Linear, 10.0f, 0.0f},
                                         RolloffCase{AudioRolloffMode::Linear, 50.0f, 0.0f}));

INSTANTIATE_TEST_SUITE_P(Logarithmic, DistanceAttenuationTest,
                         testing::Values(RolloffCase{AudioRolloffMode::Logarithmic, 1.0f, 1.0f},
                                         RolloffCase{AudioRolloffMode::Logarithmic, 2.0f, 1.0f},
                                         RolloffCase{AudioRolloffMode::Logarithmic, 4.0f, 0.5f},
                                         RolloffCase{AudioRolloffMode::Logarithmic, 10.0f, 0.2f},
                                         RolloffCase{AudioRolloffMode::Logarithmic, 50.0f, 0.2f}));

TEST(SpatialGainTest, BlendMixesBetweenFlatAndAttenuated) {
    engine::Spatialization spatialization{
        .spatialBlend = 0.5f, .minDistance = 1.0f, .maxDistance = 3.0f, .rolloff = AudioRolloffMode::Linear};
    // Distance 3 is the maximum, where the attenuation is 0, so a half blend lies midway between 1
    // and 0.
    EXPECT_FLOAT_EQ(engine::SpatialGain(spatialization, 3.0f), 0.5f);
    spatialization.spatialBlend = 0.0f;
    EXPECT_FLOAT_EQ(engine::SpatialGain(spatialization, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(DistanceAttenuation(AudioRolloffMode::Linear, 5.0f, 4.0f, 4.0f), 0.0f)
        << "equal distances give a hard edge, not a division by zero";
}

}  // namespace
