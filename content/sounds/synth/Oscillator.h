#pragma once

#include "content/sounds/synth/SampleTime.h"

namespace content::synth {

// A waveform whose frequency may change on every sample (glides, vibrato, sweeps). Each call returns the
// current sample and moves on by one sample. Saw and square are band-limited, so high notes do not alias.
class Oscillator {
public:
    explicit Oscillator(double startPhase = 0.0) : m_Phase(startPhase) {}

    float Sine(double hz);
    float Saw(double hz);
    float Square(double hz);

private:
    // The phase in [0, 1) before this sample's step, and that step.
    double Advance(double hz, double& step);

    double m_Phase;
};

}  // namespace content::synth
