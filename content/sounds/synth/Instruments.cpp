/*
 * Renders each instrument note as a complete mono clip, by handing Render a function that gives
 * the sample at time t. The pitched notes depend on t alone, while the drums also carry noise,
 * filter or phase state that moves on with each call. Those functions rely on Render calling them
 * once per sample, in order of time.
 */
#include "content/sounds/synth/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Filters.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/Oscillator.h"
#include "content/sounds/synth/SampleBuffer.h"

namespace content::synth {

namespace {

float SineAt(double hz, double t) {
    return static_cast<float>(std::sin(kTwoPi * hz * t));
}

}  // namespace

std::vector<float> ElectricPianoNote(double hz, double holdSeconds, float velocity) {
    constexpr double kRelease = 0.3;
    // Harder notes open the modulation further: a brighter bark.
    const double brightness = 0.8 + 1.4 * velocity;
    // The clip lasts exactly as long as the hold and the release, so the level reaches 0 where the
    // samples end.
    return Render(holdSeconds + kRelease, [&](double t) {
        // Modulator and carrier share one frequency, so the overtones are whole multiples of the
        // note. At velocity 1 the index falls from 2.32 towards 0.12, which is what mellows the
        // tone.
        const double index = brightness * Decay(t, 0.3) + 0.12;
        const double modulator = std::sin(kTwoPi * hz * t) * index;
        const float body = static_cast<float>(std::sin(kTwoPi * hz * t + modulator));
        const float tine = 0.05f * SineAt(hz * 7.0, t) * Decay(t, 0.04);
        const float level = Attack(t, 0.004) * Decay(t, 1.8) * Release(t, holdSeconds, kRelease);
        return (body + tine) * level * velocity;
    });
}

std::vector<float> BassNote(double hz, double holdSeconds) {
    constexpr double kRelease = 0.08;
    return Render(holdSeconds + kRelease, [&](double t) {
        // The fourth harmonic fades within a few hundredths of a second and serves as the pluck;
        // the lower three last as long as the note.
        const float tone = SineAt(hz, t) + 0.32f * SineAt(2.0 * hz, t) + 0.12f * SineAt(3.0 * hz, t) +
                           0.18f * SineAt(4.0 * hz, t) * Decay(t, 0.03);
        const float level =
            Attack(t, 0.006) * (0.4f + 0.6f * Decay(t, 0.25)) * Release(t, holdSeconds, kRelease);
        return 0.7f * tone * level;
    });
}

std::vector<float> MarimbaNote(double hz, float velocity) {
    // Fixed length with no release: the overtones at 4 and 9.9 times the pitch die early and leave
    // the fundamental ringing.
    return Render(1.0, [&](double t) {
        const float bar = SineAt(hz, t) * Decay(t, 0.35) + 0.3f * SineAt(4.0 * hz, t) * Decay(t, 0.06) +
                          0.06f * SineAt(9.9 * hz, t) * Decay(t, 0.015);
        return bar * Attack(t, 0.0015) * velocity;
    });
}

std::vector<float> BellNote(double hz, float velocity) {
    // Entry i of the three arrays describes one partial, so they must stay the same length. The
    // ratios 2.76 and 5.4 are not whole multiples, which gives the metallic colour.
    constexpr std::array<double, 4> kRatios{1.0, 2.0, 2.76, 5.4};
    constexpr std::array<double, 4> kDecays{1.1, 0.55, 0.32, 0.12};
    constexpr std::array<float, 4> kLevels{0.6f, 0.25f, 0.2f, 0.1f};
    return Render(1.6, [&](double t) {
        float ring = 0.0f;
        for (std::size_t i = 0; i < kRatios.size(); ++i)
            ring += kLevels[i] * SineAt(hz * kRatios[i], t) * Decay(t, kDecays[i]);
        return ring * Attack(t, 0.001) * velocity;
    });
}

std::vector<float> KickDrum() {
    Oscillator drum;
    OnePoleLowPass thump(900.0);
    Noise noise(0x4B1C4u);
    return Render(0.4, [&](double t) {
        // The pitch drops fast from a knock to a low boom.
        const double hz = 48.0 + 95.0 * Decay(t, 0.035);
        const float body = drum.Sine(hz) * Strike(t, 0.001, 0.15);
        const float beater = thump.Process(noise.Next()) * Decay(t, 0.004);
        return body + 0.5f * beater;
    });
}

std::vector<float> HiHat(std::uint32_t seed) {
    Noise noise(seed);
    StateVariableFilter filter(7500.0, 0.8);
    return Render(0.09,
                  [&](double t) { return filter.Process(noise.Next()).high * Strike(t, 0.0008, 0.02); });
}

std::vector<float> Clap(std::uint32_t seed) {
    Noise noise(seed);
    StateVariableFilter filter(1500.0, 1.1);
    constexpr std::array<double, 3> kBursts{0.0, 0.011, 0.023};
    return Render(0.3, [&](double t) {
        float level = 0.0f;
        for (double burst : kBursts) {
            // The loudest burst wins instead of the sum, so overlaps never push the level above 1.
            // When the second burst starts at 11 ms, the first has fallen to about 0.25.
            if (t >= burst) level = std::max(level, Strike(t - burst, 0.0005, 0.008));
        }
        const double tailStart = kBursts.back();
        // The tail starts with the last burst but decays more slowly, so it takes over about 3 ms
        // later.
        if (t >= tailStart) level = std::max(level, 0.7f * Strike(t - tailStart, 0.0005, 0.06));
        return filter.Process(noise.Next()).band * level * 2.0f;
    });
}

}  // namespace content::synth
