#pragma once

namespace content::synth {

// A gentle 6 dB-per-octave low-pass, for taking the edge off a bright tone.
class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double cutoffHz);
    float Process(float input);

private:
    float m_Coefficient;
    float m_State = 0.0f;
};

// Low-, band- and high-pass at once from one resonant filter that stays stable while its cutoff moves every
// sample (sweeps, wahs). Resonance is the quality factor: 0.7 is flat, higher rings at the cutoff.
class StateVariableFilter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    StateVariableFilter(double cutoffHz, double resonance) { Tune(cutoffHz, resonance); }
    void Tune(double cutoffHz, double resonance);
    Outputs Process(float input);

private:
    double m_Damping = 1.0;
    double m_A1 = 0.0;
    double m_A2 = 0.0;
    double m_A3 = 0.0;
    double m_Stage1 = 0.0;
    double m_Stage2 = 0.0;
};

}  // namespace content::synth
