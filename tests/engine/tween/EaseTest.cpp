/*
 * Compares each easing curve with values worked out by hand at four points of its pass: the start,
 * a quarter, the half and the end. A table holds one row per curve with the two inner values, and
 * one test runs the rows through the evaluator. A second test pins a few curve names and numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

// Expected results at inputs 0.25 and 0.5. The ends need no fields because all curves share them,
// 0 at 0 and 1 at 1. For InQuad, the square of the input, the two are 0.0625 and 0.25.
struct EaseCase {
    Ease ease;
    double atQuarter;
    double atHalf;
};

// Values worked out from the closed forms of the standard curves.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25, 0.5},
    {Ease::InSine, 1.0 - std::cos(std::numbers::pi / 8.0), 1.0 - std::sqrt(0.5)},
    {Ease::OutSine, std::sin(std::numbers::pi / 8.0), std::sqrt(0.5)},
    {Ease::InOutSine, (1.0 - std::sqrt(0.5)) / 2.0, 0.5},
    {Ease::InQuad, 0.0625, 0.25},
    {Ease::OutQuad, 0.4375, 0.75},
    {Ease::InOutQuad, 0.125, 0.5},
    {Ease::InCubic, 0.015625, 0.125},
    {Ease::OutCubic, 1.0 - 0.421875, 0.875},
    {Ease::InOutCubic, 0.0625, 0.5},
    {Ease::InQuart, 0.00390625, 0.0625},
    {Ease::OutQuart, 1.0 - 0.31640625, 0.9375},
    {Ease::InOutQuart, 0.03125, 0.5},
    {Ease::InQuint, 0.0009765625, 0.03125},
    {Ease::OutQuint, 1.0 - 0.2373046875, 0.96875},
    {Ease::InOutQuint, 0.015625, 0.5},
    {Ease::InExpo, std::pow(2.0, -7.5), 0.03125},
    {Ease::OutExpo, 1.0 - std::pow(2.0, -2.5), 0.96875},
    {Ease::InOutExpo, 0.015625, 0.5},
    {Ease::InCirc, 1.0 - std::sqrt(1.0 - 0.0625), 1.0 - std::sqrt(0.75)},
    {Ease::OutCirc, std::sqrt(1.0 - 0.5625), std::sqrt(0.75)},
    {Ease::InOutCirc, (1.0 - std::sqrt(0.75)) / 2.0, 0.5},
    // Back dips below 0 before leaving (and overshoots 1 before settling).
    {Ease::InBack, 2.70158 / 64.0 - 1.70158 / 16.0, 2.70158 / 8.0 - 1.70158 / 4.0},
    {Ease::OutBack, 1.0 - 2.70158 * 27.0 / 64.0 + 1.70158 * 9.0 / 16.0, 1.0 - 2.70158 / 8.0 + 1.70158 / 4.0},
    {Ease::InOutBack, 0.25 * (3.5949095 * 0.5 - 2.5949095) / 2.0, 0.5},
    // Elastic: a period of 0.3 of the pass (0.45 in-out), amplitude 1.
    {Ease::InElastic, -std::pow(2.0, -7.5) * std::sin((2.5 - 10.75) * 2.0 * std::numbers::pi / 3.0),
     -0.015625},
    {Ease::OutElastic, std::pow(2.0, -2.5) * std::sin((2.5 - 0.75) * 2.0 * std::numbers::pi / 3.0) + 1.0,
     1.015625},
    {Ease::InOutElastic, -(std::pow(2.0, -5.0) * std::sin(-6.125 * 2.0 * std::numbers::pi / 4.5)) / 2.0, 0.5},
    {Ease::InBounce, 1.0 - (7.5625 * std::pow(0.75 - 2.25 / 2.75, 2) + 0.9375), 0.234375},
    {Ease::OutBounce, 7.5625 * 0.0625, 0.765625},
    {Ease::InOutBounce, (1.0 - 0.765625) / 2.0, 0.5},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsKeyPoints) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.ease)));
        // The ends are compared exactly, so a curve whose formula only comes near 0 or 1 there, as
        // a power of two does, has to return them outright. The inner points get a tolerance for
        // rounding.
        EXPECT_EQ(engine::EvaluateEase(c.ease, 0.0), 0.0);
        EXPECT_EQ(engine::EvaluateEase(c.ease, 1.0), 1.0);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.25), c.atQuarter, 1e-6);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.5), c.atHalf, 1e-6);
    }
    // A curve added to the enum fails here until it gets a row.
    EXPECT_EQ(std::size(kCases), engine::EnumCount<Ease>()) << "every named curve is in the table";
}

// The checked numbers follow the order of the table above, counted from 1: OutQuad is its 6th row
// and InOutBounce its 31st. Inserting a curve in between would shift them.
TEST(EaseTest, SettingsFilesNameCurvesAndStoreTheirNumbers) {
    EXPECT_EQ(engine::EnumFromName<Ease>("OutCirc"), Ease::OutCirc);
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
}

}  // namespace
