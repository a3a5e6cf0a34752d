#include "content/sounds/synth/Oscillator.h"

#include <cmath>

namespace content::synth {

namespace {

// Rounds off a waveform's jump over the sample either side of it, which removes most of the aliasing a bare
// jump makes (the polynomial band-limited step).
double SmoothedStep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::Advance(double hz, double& step) {
    step = hz / kSampleRate;
    const double phase = m_Phase;
    m_Phase += step;
    m_Phase -= std::floor(m_Phase);
    return phase;
}

float Oscillator::Sine(double hz) {
    double step = 0.0;
    return static_cast<float>(std::sin(kTwoPi * Advance(hz, step)));
}

float Oscillator::Saw(double hz) {
    double step = 0.0;
    const double phase = Advance(hz, step);
    return static_cast<float>(2.0 * phase - 1.0 - SmoothedStep(phase, step));
}

float Oscillator::Square(double hz) {
    double step = 0.0;
    const double phase = Advance(hz, step);
    const double half = phase + 0.5 - std::floor(phase + 0.5);
    return static_cast<float>((phase < 0.5 ? 1.0 : -1.0) + SmoothedStep(phase, step) -
                              SmoothedStep(half, step));
}

}  // namespace content::synth
