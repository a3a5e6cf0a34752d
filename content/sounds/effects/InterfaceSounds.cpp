/*
 * Builds three short effects from decaying sine tones, two of them with a filtered burst of noise.
 * The lambda given to Render computes one sample for a time in seconds, while its oscillators and
 * filters carry state from sample to sample. Each effect is levelled first and faded at its end
 * last.
 */
#include <cmath>

#include "content/sounds/effects/EffectRecipes.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Filters.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/Oscillator.h"
#include "content/sounds/synth/SampleBuffer.h"

namespace content {

using namespace synth;

std::vector<float> SynthesiseClick() {
    Oscillator body;
    Oscillator knock;
    Noise noise(0xC11Cu);
    StateVariableFilter tick(5200.0, 1.0);
    auto samples = Render(0.05, [&](double t) {
        const float tone =
            0.6f * body.Sine(1850.0) * Decay(t, 0.006) + 0.5f * knock.Sine(920.0) * Decay(t, 0.011);
        const float edge = 0.7f * tick.Process(noise.Next()).band * Decay(t, 0.0015);
        return (tone + edge) * Attack(t, 0.0004);
    });
    Normalise(samples, 0.7f);
    FadeOutEnd(samples, 0.004);
    return samples;
}

std::vector<float> SynthesisePop() {
    Oscillator bubble;
    Noise noise(0x9099u);
    StateVariableFilter snap(2500.0, 0.7);
    // As Decay falls from 1 towards 0, the pitch climbs from 340 Hz towards 1440 Hz.
    auto samples = Render(0.14, [&](double t) {
        // A bubble's pitch rises as it bursts.
        const double hz = 340.0 + 1100.0 * (1.0 - Decay(t, 0.018));
        const float tone = bubble.Sine(hz) * Strike(t, 0.001, 0.03);
        const float burst = 0.3f * snap.Process(noise.Next()).high * Strike(t, 0.0005, 0.002);
        return tone + burst;
    });
    Normalise(samples, 0.8f);
    FadeOutEnd(samples, 0.01);
    return samples;
}

std::vector<float> SynthesisePick() {
    // One short wooden note: the fundamental rings a little, the tuned overtone is just the knock.
    const auto pluck = [](double hz, float velocity) {
        Oscillator fundamental;
        Oscillator overtone;
        // Captured by copy, so each pluck starts with fresh oscillators; mutable lets those copies
        // advance.
        return Render(0.26, [=](double t) mutable {
            const float bar =
                fundamental.Sine(hz) * Decay(t, 0.07) + 0.35f * overtone.Sine(4.0 * hz) * Decay(t, 0.015);
            return bar * Attack(t, 0.001) * velocity;
        });
    };
    std::vector<float> samples;
    MixInto(samples, pluck(NoteHz(81), 0.7f), 0.0);
    // Note 88 is seven semitones above 81, a fifth, and enters after 65 ms while the first still
    // rings.
    MixInto(samples, pluck(NoteHz(88), 1.0f), 0.065);
    Normalise(samples, 0.75f);
    FadeOutEnd(samples, 0.03);
    return samples;
}

}  // namespace content
