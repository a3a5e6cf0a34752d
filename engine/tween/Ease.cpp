/*
 * Turns the linear fraction of a tween's pass into an eased one. EvaluateEase settles the two ends
 * itself and hands what lies between to Curve, which picks a closed formula by the easing's name.
 * In-out curves are made of two halves that meet at 0.5, and the bounce family is derived from the
 * single OutBounce function. Nothing here keeps state, so equal inputs give equal results.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
// Back overshoots by about 10 %; the in-out variant scales it so each half overshoots as much.
constexpr double kBackOvershoot = 1.70158;
// About 2.595.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
// Elastic curves oscillate with a period of 0.3 of the pass (0.45 for in-out).
constexpr double kElasticFrequency = 2.0 * kPi / 3.0;
constexpr double kElasticInOutFrequency = 2.0 * kPi / 4.5;

// Four parabolas with the same strength, split at about 0.364, 0.727 and 0.909. The strength is
// 2.75 squared, so the first reaches exactly 1 at 1 / 2.75. Each later one is centred by its shift
// and raised so that it touches 1 at its edges: the second has a half-width of 0.5 / 2.75, which
// gives 0.25 + 0.75 = 1. Changing one constant alone would make the curve jump.
double OutBounce(double t) {
    constexpr double kStrength = 7.5625;
    constexpr double kSpan = 2.75;
    if (t < 1.0 / kSpan) return kStrength * t * t;
    if (t < 2.0 / kSpan) {
        t -= 1.5 / kSpan;
        return kStrength * t * t + 0.75;
    }
    if (t < 2.5 / kSpan) {
        t -= 2.25 / kSpan;
        return kStrength * t * t + 0.9375;
    }
    t -= 2.625 / kSpan;
    return kStrength * t * t + 0.984375;
}

// In-out curves built from an "in" power curve: the first half speeds up, the second mirrors it.
double InOutPower(double t, int power) {
    // The factor makes the halves meet at 0.5 for any power. With power 3, t = 0.25 gives 4 *
    // 0.015625 = 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    if (t < 0.5) return std::pow(2.0, power - 1) * std::pow(t, power);
    return 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

double Curve(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return std::pow(t, 4);
        case Ease::OutQuart:
            return 1.0 - std::pow(1.0 - t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return std::pow(t, 5);
        case Ease::OutQuint:
            return 1.0 - std::pow(1.0 - t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // Close to t = 0 this is still 2^-10, about 0.001; the exact 0 comes from the end
            // check in EvaluateEase.
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            // The roots of the circular curves need t within 0 to 1, which EvaluateEase ensures;
            // beyond it their arguments could turn negative.
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
        case Ease::InElastic:
            // The offset 10.75 sets the phase: at t = 1 the sine is that of -pi / 2, so the result
            // is 1.
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * kElasticFrequency);
        case Ease::OutElastic:
            return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * kElasticFrequency) + 1.0;
        case Ease::InOutElastic: {
            // Both halves share this wave. At t = 0.5 it is -1, and each half then gives 0.5, so
            // they join without a step.
            const double wave = std::sin((20.0 * t - 11.125) * kElasticInOutFrequency);
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * wave) / 2.0
                           : std::pow(2.0, -20.0 * t + 10.0) * wave / 2.0 + 1.0;
        }
        case Ease::InBack:
            // Dips below 0 before rising: t = 0.5 gives about 0.338 - 0.425 = -0.088.
            return (kBackOvershoot + 1.0) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (kBackOvershoot + 1.0) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr double s = kBackInOutOvershoot;
            const double u = 2.0 * t;
            // The second half measures u from its end at 2; at u = 1 both branches give 0.5.
            return t < 0.5 ? u * u * ((s + 1.0) * u - s) / 2.0
                           : ((u - 2.0) * (u - 2.0) * ((s + 1.0) * (u - 2.0) + s) + 2.0) / 2.0;
        }
        case Ease::InBounce:
            // OutBounce played backwards and turned upside down.
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half squeezes a whole bounce into half the time and height: t = 0.25 uses
            // OutBounce(0.5) = 0.765625 and gives about 0.117.
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    return t;  // a value outside the enumeration (a bad settings file) plays linearly
}

}  // namespace

double EvaluateEase(Ease ease, double fraction) {
    // Exact ends, so a finished tween lands exactly on its end value whatever the curve's rounding.
    if (fraction <= 0.0) return 0.0;
    // Fractions past the end clamp as well, so 1.2 gives 1 and no curve extrapolates.
    if (fraction >= 1.0) return 1.0;
    return Curve(ease, fraction);
}

}  // namespace engine
