#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"

namespace engine {

// An output without a device. It still mixes, as much audio each frame as the frame lasted, and keeps what
// was heard: how many frames were mixed, the loudest sample, and the names of the clips that sounded.
class NullAudioOutput final : public AudioOutput, private MixObserver {
public:
    explicit NullAudioOutput(Mixer& mixer);

    void Update(double unscaledDeltaSeconds) override;
    std::string Describe() const override { return "silent output"; }

    // Stereo frames mixed since the output began (a frame is one sample per channel).
    std::uint64_t framesMixed() const { return m_FramesMixed; }
    // The loudest output sample, as magnitude, since the last reset.
    float peakLevel() const { return m_PeakLevel; }
    // The clips that made sound since the last reset.
    const std::set<std::string, std::less<>>& clipsSounded() const { return m_ClipsSounded; }
    bool HasSounded(std::string_view clipName) const { return m_ClipsSounded.contains(clipName); }
    // Forgets the peak and the clips heard; the frame count keeps running.
    void ResetObservations();

private:
    static constexpr std::size_t kBlockFrames = 512;

    void OnClipSounded(std::string_view name) override;

    Mixer& m_Mixer;
    std::vector<float> m_Block;
    double m_FramesOwed = 0.0;  // the fraction of a frame carried to the next update
    std::uint64_t m_FramesMixed = 0;
    float m_PeakLevel = 0.0f;
    std::set<std::string, std::less<>> m_ClipsSounded;
};

}  // namespace engine
