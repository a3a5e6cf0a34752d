#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/sounds/effects/EffectRecipes.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Filters.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/Oscillator.h"
#include "content/sounds/synth/SampleBuffer.h"

namespace content {

using namespace synth;

namespace {

// A rise and fall over [0, 1] that peaks at `peakAt`.
double Swell(double u, double peakAt) {
    const double skewed = u < peakAt ? 0.5 * u / peakAt : 0.5 + 0.5 * (u - peakAt) / (1.0 - peakAt);
    const double s = std::sin(std::numbers::pi * skewed);
    return s * s;
}

// One slat of the door knocking on the next: a click of noise and a short metallic ring.
std::vector<float> SlatKnock(Noise& random, float strength) {
    Noise noise(static_cast<std::uint32_t>(random.Between(1.0f, 1.0e6f)));
    StateVariableFilter click(random.Between(1800.0f, 3200.0f), 3.0);
    const double ringHz = random.Between(700.0f, 1000.0f);
    constexpr std::array<double, 3> kRatios{1.0, 2.32, 4.25};
    constexpr std::array<double, 3> kDecays{0.05, 0.03, 0.015};
    constexpr std::array<float, 3> kLevels{0.3f, 0.2f, 0.1f};
    return Render(0.15, [&](double t) {
        float ring = 0.0f;
        for (std::size_t i = 0; i < kRatios.size(); ++i) {
            ring += kLevels[i] * static_cast<float>(std::sin(kTwoPi * ringHz * kRatios[i] * t)) *
                    Decay(t, kDecays[i]);
        }
        const float knock = 1.5f * click.Process(noise.Next()).band * Decay(t, 0.008);
        return (knock + ring) * Attack(t, 0.0005) * strength;
    });
}

// The door reaching the top: a heavy thud and a low ring.
std::vector<float> DoorClunk() {
    Oscillator thud;
    Noise noise(0xD00Eu);
    StateVariableFilter body(900.0, 1.2);
    return Render(0.4, [&](double t) {
        const double hz = 60.0 + 70.0 * Decay(t, 0.03);
        const float low = thud.Sine(hz) * Decay(t, 0.09);
        const float crack = body.Process(noise.Next()).band * Decay(t, 0.03);
        const float ring =
            0.25f * static_cast<float>(std::sin(kTwoPi * 420.0 * t) + 0.6 * std::sin(kTwoPi * 1134.0 * t)) *
            Decay(t, 0.12);
        return (low + 1.2f * crack + ring) * Attack(t, 0.001);
    });
}

}  // namespace

std::vector<float> SynthesiseThrow() {
    constexpr double kLength = 0.4;
    Noise noise(0x7A20u);
    StateVariableFilter air(400.0, 1.8);
    OnePoleLowPass rumble(600.0);
    auto samples = Render(kLength, [&](double t) {
        const double u = t / kLength;
        // The pitch of the air follows the speed of the throw: up fast, down slower.
        const double swell = Swell(u, 0.35);
        air.Tune(350.0 + 2200.0 * swell, 1.8);
        const float whistle = air.Process(noise.Next()).band;
        const float body = 0.35f * rumble.Process(noise.Next());
        return (whistle + body) * static_cast<float>(swell);
    });
    Normalise(samples, 0.75f);
    FadeOutEnd(samples, 0.01);
    return samples;
}

std::vector<float> SynthesiseShutterRattle() {
    constexpr double kRollEnds = 1.15;
    Noise random(0x5A77u);
    std::vector<float> samples;
    // The slats pass faster as the door picks up speed.
    double at = 0.03;
    for (int slat = 0; at < kRollEnds; ++slat) {
        const float strength = random.Between(0.35f, 0.6f) * (slat % 4 == 0 ? 1.3f : 1.0f);
        MixInto(samples, SlatKnock(random, strength), at);
        at += 0.034 - 0.008 * std::min(at / kRollEnds, 1.0) + random.Between(-0.006f, 0.006f);
    }
    MixInto(samples, DoorClunk(), kRollEnds + 0.03, 0.9f);

    // Under the slats, the roll itself rumbles.
    Noise noise(0x2013u);
    StateVariableFilter roll(180.0, 0.9);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = TimeOf(i);
        const float level = Attack(t, 0.08) * Release(t, kRollEnds - 0.05, 0.15);
        samples[i] += 0.7f * roll.Process(noise.Next()).low * level;
    }
    Normalise(samples, 0.8f);
    FadeOutEnd(samples, 0.05);
    return samples;
}

}  // namespace content
