#pragma once

#include <algorithm>
#include <cmath>

namespace content::synth {

// Rises in a straight line from 0 to 1 over `seconds`; a few milliseconds keep a sound's start from clicking.
inline float Attack(double t, double seconds) {
    return static_cast<float>(std::clamp(t / seconds, 0.0, 1.0));
}

// Dies away by a factor e every `timeConstant` seconds, as struck and plucked things do.
inline float Decay(double t, double timeConstant) {
    return static_cast<float>(std::exp(-t / timeConstant));
}

// 1 while a note is held, then a smooth fall to 0 over `release` seconds.
inline float Release(double t, double held, double release) {
    if (t <= held) return 1.0f;
    const double left = 1.0 - (t - held) / release;
    return left <= 0.0 ? 0.0f : static_cast<float>(left * left);
}

// A struck sound: a short attack, then an exponential decay.
inline float Strike(double t, double attack, double timeConstant) {
    return Attack(t, attack) * Decay(t, timeConstant);
}

}  // namespace content::synth
