/*
 * Mixes mono notes into a stereo buffer of fixed length whose end joins its start. A note running
 * past the end carries on from the first frame, so its tail sounds under the loop's opening.
 */
#include "content/sounds/music/LoopCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/synth/SampleTime.h"

namespace content {

LoopCanvas::LoopCanvas(double seconds) : m_Left(synth::FramesFor(seconds)), m_Right(m_Left.size()) {}

void LoopCanvas::Add(const std::vector<float>& note, double atSeconds, float gain, float pan) {
    // With no frames, the modulo below would divide by zero.
    if (m_Left.empty()) return;
    // Equal-power panning: the centre sits 3 dB down on each side.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    const auto left = static_cast<float>(std::cos(angle)) * gain;
    const auto right = static_cast<float>(std::sin(angle)) * gain;
    const std::size_t length = m_Left.size();
    // Late starts wrap too: in a loop of 100 frames, frame 130 becomes 30.
    std::size_t at = synth::FramesFor(atSeconds) % length;
    for (float sample : note) {
        m_Left[at] += sample * left;
        m_Right[at] += sample * right;
        at = at + 1 == length ? 0 : at + 1;
    }
}

std::vector<float> LoopCanvas::Interleaved() const {
    std::vector<float> samples(m_Left.size() * 2);
    for (std::size_t i = 0; i < m_Left.size(); ++i) {
        samples[2 * i] = m_Left[i];
        samples[2 * i + 1] = m_Right[i];
    }
    return samples;
}

}  // namespace content
