#include <array>
#include <cmath>

#include "content/sounds/effects/EffectRecipes.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Filters.h"
#include "content/sounds/synth/Instruments.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/Oscillator.h"
#include "content/sounds/synth/SampleBuffer.h"

namespace content {

using namespace synth;

namespace {

// One coin striking another: a few inharmonic partials of a small metal disc, the higher dying faster.
std::vector<float> CoinClink(double baseHz) {
    constexpr std::array<double, 5> kRatios{1.0, 1.47, 2.09, 2.56, 3.24};
    constexpr std::array<double, 5> kDecays{0.16, 0.11, 0.075, 0.05, 0.035};
    constexpr std::array<float, 5> kLevels{1.0f, 0.7f, 0.5f, 0.35f, 0.25f};
    return Render(0.4, [&](double t) {
        float ring = 0.0f;
        for (std::size_t i = 0; i < kRatios.size(); ++i) {
            ring += kLevels[i] * static_cast<float>(std::sin(kTwoPi * baseHz * kRatios[i] * t)) *
                    Decay(t, kDecays[i]);
        }
        return ring * Attack(t, 0.0005);
    });
}

// The cash drawer's "ka": a dull knock with a burst of noise.
std::vector<float> DrawerKnock() {
    Noise noise(0xCA54u);
    StateVariableFilter filter(2500.0, 0.8);
    Oscillator knock;
    return Render(0.12, [&](double t) {
        const float burst = filter.Process(noise.Next()).band * Decay(t, 0.012);
        return (0.9f * burst + 0.5f * knock.Sine(160.0) * Decay(t, 0.03)) * Attack(t, 0.0005);
    });
}

}  // namespace

std::vector<float> SynthesiseCash() {
    std::vector<float> samples;
    MixInto(samples, DrawerKnock(), 0.0);
    // The "ching": a bright bell fifth.
    MixInto(samples, BellNote(NoteHz(91), 1.0f), 0.05, 0.55f);
    MixInto(samples, BellNote(NoteHz(96), 1.0f), 0.05, 0.45f);
    // Coins tumbling after it, each a little softer.
    Noise scatter(0xC014u);
    constexpr std::array<double, 7> kCoinTimes{0.10, 0.16, 0.21, 0.29, 0.35, 0.43, 0.53};
    float level = 0.55f;
    for (double at : kCoinTimes) {
        MixInto(samples, CoinClink(scatter.Between(2300.0f, 3300.0f)), at + scatter.Between(-0.01f, 0.01f),
                level);
        level *= 0.85f;
    }
    samples.resize(FramesFor(1.1));
    Normalise(samples, 0.8f);
    FadeOutEnd(samples, 0.25);
    return samples;
}

std::vector<float> SynthesiseMoneyDeducted() {
    constexpr double kFirstEnds = 0.13;
    constexpr double kSecondStarts = 0.15;
    const double first = NoteHz(76);
    const double second = NoteHz(72);
    const double sagTo = NoteHz(68);
    Oscillator square;
    Oscillator sine;
    OnePoleLowPass soften(2000.0);
    auto samples = Render(0.6, [&](double t) {
        double hz = first;
        float level = Attack(t, 0.003) * Release(t, kFirstEnds - 0.02, 0.02);
        if (t >= kSecondStarts) {
            const double u = t - kSecondStarts;
            // The second note sags, like a coin purse emptying.
            hz = sagTo + (second - sagTo) * Decay(u, 0.22);
            level = Strike(u, 0.003, 0.25);
        }
        const float tone = 0.55f * soften.Process(square.Square(hz)) + 0.45f * sine.Sine(hz);
        return tone * level;
    });
    // A square tone sounds loud for its peak: it sits lower to match the other effects.
    Normalise(samples, 0.55f);
    FadeOutEnd(samples, 0.05);
    return samples;
}

}  // namespace content
