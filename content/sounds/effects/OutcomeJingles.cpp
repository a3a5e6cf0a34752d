/*
 * Makes two longer effects in different ways: one layers instrument notes into a buffer at set
 * times, the other runs a single saw voice through a filter that is retuned as it plays. For the
 * second, the current note is found from the time, and pitch, filter and level follow from the
 * time since that note began.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "content/sounds/effects/EffectRecipes.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Filters.h"
#include "content/sounds/synth/Instruments.h"
#include "content/sounds/synth/Oscillator.h"
#include "content/sounds/synth/SampleBuffer.h"

namespace content {

using namespace synth;

std::vector<float> SynthesiseWinJingle() {
    std::vector<float> samples;
    // C major, up the arpeggio ...
    constexpr std::array<int, 4> kArpeggio{72, 76, 79, 84};
    // The notes start at 0, 0.09, 0.18 and 0.27 s with velocities from 0.6 to 0.9, so the chord at
    // 0.36 s falls on the next step.
    for (std::size_t i = 0; i < kArpeggio.size(); ++i) {
        const double at = 0.09 * static_cast<double>(i);
        const float velocity = 0.6f + 0.1f * static_cast<float>(i);
        MixInto(samples, MarimbaNote(NoteHz(kArpeggio[i]), velocity), at);
        MixInto(samples, BellNote(NoteHz(kArpeggio[i] + 12), velocity), at, 0.2f);
    }
    // ... into the full chord, ringing ...
    constexpr double kChordAt = 0.36;
    for (int note : {60, 72, 76, 79, 84}) {
        MixInto(samples, ElectricPianoNote(NoteHz(note), 0.7, 0.8f), kChordAt, 0.35f);
    }
    MixInto(samples, BellNote(NoteHz(96), 0.8f), kChordAt, 0.3f);
    // ... with a sparkle on top.
    constexpr std::array<int, 3> kSparkle{91, 96, 100};
    for (std::size_t i = 0; i < kSparkle.size(); ++i) {
        MixInto(samples, MarimbaNote(NoteHz(kSparkle[i]), 0.3f), 0.48 + 0.07 * static_cast<double>(i));
    }
    // Fixes the length before the fade, which works back from the buffer's end and so softens any
    // tail cut here.
    samples.resize(FramesFor(1.8));
    Normalise(samples, 0.85f);
    FadeOutEnd(samples, 0.3);
    return samples;
}

std::vector<float> SynthesiseLose() {
    // A muted trombone sliding down by semitones; each note opens and closes like a plunger mute.
    struct Note {
        int midi;
        double start;
        double length;
    };
    constexpr std::array<Note, 4> kNotes{
        {{62, 0.0, 0.3}, {61, 0.34, 0.3}, {60, 0.68, 0.3}, {59, 1.02, 0.95}}};
    constexpr double kGap = 0.04;
    Oscillator saw;
    Oscillator vibrato;
    StateVariableFilter mute(400.0, 1.6);
    auto samples = Render(2.05, [&](double t) {
        // The last note already started wins, so kNotes must stay in order of start, with the
        // first at 0. At t = 0.5 this picks note 61, with u = 0.16.
        const Note* note = &kNotes.front();
        for (const Note& candidate : kNotes) {
            if (t >= candidate.start) note = &candidate;
        }
        const double u = t - note->start;
        const bool last = note == &kNotes.back();
        // Each note scoops up into pitch; the last one wobbles more and more as it dies.
        double hz = NoteHz(note->midi) * (1.0 - 0.03 * Decay(u, 0.04));
        // The wobble deepens from nothing to 1.2 percent over the note's first half second.
        if (last) hz *= 1.0 + 0.012 * std::min(u / 0.5, 1.0) * vibrato.Sine(5.5);
        const double wah = Attack(u, 0.06) * (0.35 + 0.65 * Decay(u, 0.22));
        mute.Tune(300.0 + 1500.0 * wah, 1.6);
        // Hold and release add up to the note's length: 0.26 + 0.04 = 0.3 s, or 0.35 + 0.6 = 0.95
        // s for the last.
        const double held = note->length - (last ? 0.6 : kGap);
        const double release = last ? 0.6 : kGap;
        const float level = Attack(u, 0.03) * Release(u, held, release);
        return mute.Process(saw.Saw(hz)).low * level;
    });
    Normalise(samples, 0.7f);
    FadeOutEnd(samples, 0.05);
    return samples;
}

}  // namespace content
