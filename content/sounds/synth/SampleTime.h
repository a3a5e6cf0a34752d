/*
 * Converts between seconds, sample frames and note numbers for all the synthesis code.
 */
#pragma once

#include <cmath>
#include <cstddef>

#include "engine/audio/AudioClip.h"

namespace content::synth {

// Taken from the engine's clips, so synthesised samples match their playback rate.
inline constexpr double kSampleRate = engine::AudioClip::kSampleRate;
inline constexpr double kTwoPi = 6.283185307179586;

inline std::size_t FramesFor(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}
inline double TimeOf(std::size_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}

// Equal temperament, A4 (note 69) at 440 Hz.
inline double NoteHz(int midiNote) {
    // Twelve notes double the frequency: note 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace content::synth
