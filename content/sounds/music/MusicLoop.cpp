/*
 * Builds the whole loop in memory from note tables: each Play function turns its part into single
 * instrument notes and adds them to one shared LoopCanvas. The parts only add to the canvas, so
 * their levels are balanced by the gains passed here, and the sum is brought to its final peak
 * after the last part is in. The random touches come from fixed seeds, so every call yields the
 * same music.
 */
#include "content/sounds/music/MusicLoop.h"

#include <array>

#include "content/sounds/music/LoopCanvas.h"
#include "content/sounds/synth/Instruments.h"
#include "content/sounds/synth/Noise.h"
#include "content/sounds/synth/SampleBuffer.h"
#include "content/sounds/synth/SampleTime.h"

namespace content {

using namespace synth;

namespace {

// Beat length, beats per bar and bar count multiply to 0.5 * 4 * 4 = 8 seconds, which must equal
// kMusicLoopSeconds. That constant is written separately, so a new tempo or bar count has to be
// carried over to it by hand.
constexpr double kBeatSeconds = 0.5;
constexpr int kBeatsPerBar = 4;
constexpr int kBarCount = 4;

using Chord = std::array<int, 4>;  // MIDI notes, low to high

struct Bar {
    Chord chord;      // struck on beat 1 and the "and" of 2
    Chord lateChord;  // struck on the "and" of 3
    int root;
    int fifth;
    // A step or two below or above the next root, as 47 before 48; the last bar's 40 leads to the
    // 41 of bar 0 across the loop's join.
    int approach;  // the bass note leading into the next bar
};

constexpr std::array<Bar, kBarCount> kBars{{
    {{53, 57, 60, 64}, {53, 57, 60, 64}, 41, 48, 43},  // Fmaj7
    {{55, 57, 60, 64}, {55, 57, 60, 64}, 45, 52, 48},  // Am7
    {{57, 58, 62, 65}, {57, 58, 62, 65}, 46, 53, 47},  // Bbmaj7
    {{58, 62, 65, 67}, {58, 60, 64, 67}, 48, 43, 40},  // C9sus, then C7 back home to F
}};

struct MelodyNote {
    int bar;
    double beat;
    int midi;
};

// Beats count from 0 within the bar, so 0.5 is the "and" of 1. The array size must match the
// entries: unfilled ones would be zeroed and played as note 0 at the very start.
constexpr std::array<MelodyNote, 19> kMelody{{
    {0, 0.5, 81}, {0, 1.0, 84}, {0, 1.5, 81}, {0, 2.5, 79}, {0, 3.0, 77}, {1, 0.5, 76}, {1, 1.0, 79},
    {1, 2.0, 81}, {1, 3.5, 84}, {2, 0.5, 86}, {2, 1.0, 84}, {2, 1.5, 81}, {2, 2.5, 77}, {2, 3.0, 74},
    {3, 0.5, 79}, {3, 1.0, 82}, {3, 2.0, 81}, {3, 2.5, 79}, {3, 3.0, 76},
}};

// Bar and beat both count from 0: bar 2, beat 1.5 gives (8 + 1.5) * 0.5 = 4.75 seconds.
double At(int bar, double beat) {
    return (bar * kBeatsPerBar + beat) * kBeatSeconds;
}

void PlayKeys(LoopCanvas& canvas, Noise& feel) {
    struct Hit {
        double beat;
        bool late;
        double holdBeats;
        float velocity;
    };
    constexpr std::array<Hit, 3> kHits{
        {{0.0, false, 1.3, 0.75f}, {1.5, false, 0.45, 0.5f}, {2.5, true, 1.3, 0.65f}}};
    // One pan position per chord note, lowest on the left, so it needs as many entries as Chord.
    constexpr std::array<float, 4> kSpread{-0.35f, -0.1f, 0.15f, 0.35f};
    for (int bar = 0; bar < kBarCount; ++bar) {
        for (const Hit& hit : kHits) {
            const Chord& chord = hit.late ? kBars[bar].lateChord : kBars[bar].chord;
            for (std::size_t i = 0; i < chord.size(); ++i) {
                // A hand never strikes four keys at once: a few milliseconds of roll, a little give in level.
                const double at =
                    At(bar, hit.beat) + 0.004 * static_cast<double>(i) + feel.Between(0.0f, 0.003f);
                // Each key draws its timing first and its level second from the same stream, so an
                // added, removed or reordered draw changes every key after it.
                const float velocity = hit.velocity * feel.Between(0.9f, 1.0f);
                canvas.Add(ElectricPianoNote(NoteHz(chord[i]), hit.holdBeats * kBeatSeconds, velocity), at,
                           0.2f, kSpread[i]);
            }
        }
    }
}

void PlayBass(LoopCanvas& canvas) {
    for (int bar = 0; bar < kBarCount; ++bar) {
        const Bar& chords = kBars[bar];
        struct Step {
            double beat;
            int midi;
            double holdBeats;
        };
        // The last step ends just before the next bar's root, which the approach note leads into.
        const std::array<Step, 5> steps{{{0.0, chords.root, 0.8},
                                         {1.5, chords.fifth, 0.4},
                                         {2.0, chords.root, 0.8},
                                         {3.0, chords.root + 12, 0.35},
                                         {3.5, chords.approach, 0.4}}};
        for (const Step& step : steps) {
            canvas.Add(BassNote(NoteHz(step.midi), step.holdBeats * kBeatSeconds), At(bar, step.beat), 0.5f,
                       0.0f);
        }
    }
}

void PlayDrums(LoopCanvas& canvas) {
    const auto kick = KickDrum();
    // Each clap and hat takes the next seed, so repeated hits differ. A bar uses ten, and the
    // closing fill gets the 41st.
    std::uint32_t seed = 1;
    for (int bar = 0; bar < kBarCount; ++bar) {
        canvas.Add(kick, At(bar, 0.0), 0.55f, 0.0f);
        canvas.Add(kick, At(bar, 2.0), 0.47f, 0.0f);
        canvas.Add(kick, At(bar, 3.5), 0.25f, 0.0f);
        canvas.Add(Clap(seed++), At(bar, 1.0), 0.22f, 0.05f);
        canvas.Add(Clap(seed++), At(bar, 3.0), 0.22f, 0.05f);
        for (int eighth = 0; eighth < kBeatsPerBar * 2; ++eighth) {
            // Slightly swung: the off-beats come a touch late, and a touch louder.
            const bool offBeat = eighth % 2 == 1;
            // Integer division finds the beat: eighth 3 gives 1 + 0.54 = beat 1.54, 20 ms later
            // than an even off-beat.
            const double beat = static_cast<double>(eighth / 2) + (offBeat ? 0.54 : 0.0);
            canvas.Add(HiHat(seed++), At(bar, beat), offBeat ? 0.09f : 0.06f, 0.3f);
        }
    }
    canvas.Add(Clap(seed), At(kBarCount - 1, 3.75), 0.1f, 0.05f);  // a little fill into the top
}

void PlayMelody(LoopCanvas& canvas) {
    for (const MelodyNote& note : kMelody) {
        // The table's beats are multiples of 0.5, which a double holds exactly, so comparing with
        // the truncated value is reliable.
        const bool onTheBeat = note.beat == static_cast<int>(note.beat);
        canvas.Add(MarimbaNote(NoteHz(note.midi), onTheBeat ? 0.7f : 0.6f), At(note.bar, note.beat), 0.3f,
                   -0.3f);
    }
}

}  // namespace

std::vector<float> SynthesiseMusicLoop() {
    LoopCanvas canvas(kMusicLoopSeconds);
    Noise feel(0x6A22u);
    PlayKeys(canvas, feel);
    PlayBass(canvas);
    PlayDrums(canvas);
    PlayMelody(canvas);
    auto samples = canvas.Interleaved();
    // Music sits under the effects.
    Normalise(samples, 0.6f);
    return samples;
}

}  // namespace content
