/*
 * Filters a sound one sample at a time, with each output depending on the state left by earlier
 * inputs. A filter object therefore belongs to one sound and must see its samples in order.
 */
#include "content/sounds/synth/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/synth/SampleTime.h"

namespace content::synth {

// The coefficient is the share of the gap to the input closed on each sample; for a positive
// cutoff it stays below 1, so the output never overshoots.
OnePoleLowPass::OnePoleLowPass(double cutoffHz)
    : m_Coefficient(static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate))) {}

float OnePoleLowPass::Process(float input) {
    m_State += m_Coefficient * (input - m_State);
    return m_State;
}

void StateVariableFilter::Tune(double cutoffHz, double resonance) {
    // Trapezoidal integration of the analogue filter; the cutoff stays below the Nyquist frequency.
    const double cutoff = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
    const double g = std::tan(std::numbers::pi * cutoff / kSampleRate);
    // The floor of 0.1 prevents a division by zero and caps the damping at 10.
    m_Damping = 1.0 / std::max(resonance, 0.1);
    m_A1 = 1.0 / (1.0 + g * (g + m_Damping));
    m_A2 = g * m_A1;
    m_A3 = g * m_A2;
}

StateVariableFilter::Outputs StateVariableFilter::Process(float input) {
    const double v3 = input - m_Stage2;
    const double v1 = m_A1 * m_Stage1 + m_A2 * v3;
    const double v2 = m_Stage2 + m_A2 * m_Stage1 + m_A3 * v3;
    // Both stages are updated only after v1 and v2 have been worked out from their old values.
    m_Stage1 = 2.0 * v1 - m_Stage1;
    m_Stage2 = 2.0 * v2 - m_Stage2;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(input - m_Damping * v1 - v2)};
}

}  // namespace content::synth
