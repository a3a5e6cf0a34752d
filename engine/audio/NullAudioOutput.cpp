#include "engine/audio/NullAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

NullAudioOutput::NullAudioOutput(Mixer& mixer) : m_Mixer(mixer), m_Block(kBlockFrames * 2) {}

void NullAudioOutput::Update(double unscaledDeltaSeconds) {
    if (!(unscaledDeltaSeconds > 0.0)) return;
    m_FramesOwed += unscaledDeltaSeconds * AudioClip::kSampleRate;
    // The tolerance keeps a frame time like 1/60 s, a hair short of 800 frames in floating point, from
    // losing a frame to rounding.
    auto frames = static_cast<std::uint64_t>(m_FramesOwed + 1e-6);
    m_FramesOwed -= static_cast<double>(frames);
    while (frames > 0) {
        const std::size_t block = static_cast<std::size_t>(std::min<std::uint64_t>(frames, kBlockFrames));
        const std::span<float> out(m_Block.data(), block * 2);
        // Silence cannot raise the peak.
        if (m_Mixer.Mix(out, this)) {
            for (float sample : out)
                m_PeakLevel = std::max(m_PeakLevel, std::fabs(sample));
        }
        m_FramesMixed += block;
        frames -= block;
    }
}

void NullAudioOutput::ResetObservations() {
    m_PeakLevel = 0.0f;
    m_ClipsSounded.clear();
}

void NullAudioOutput::OnClipSounded(std::string_view name) {
    if (!m_ClipsSounded.contains(name)) m_ClipsSounded.emplace(name);
}

}  // namespace engine
