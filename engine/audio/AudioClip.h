#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound ready to mix: float samples at the mixing rate, one channel or two interleaved (left, right).
// Clips never change once made, so voices, sources and sound banks share one by reference.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;

    // Throws std::invalid_argument for an empty name, a channel count other than 1 or 2, a sample count
    // that is not a whole number of frames, or a sample that is not a finite number.
    static std::shared_ptr<const AudioClip> Create(std::string name, int channels,
                                                   std::vector<float> samples);

    const std::string& name() const { return m_Name; }
    int channels() const { return m_Channels; }
    // One frame holds one sample per channel.
    std::size_t frameCount() const { return m_Samples.size() / static_cast<std::size_t>(m_Channels); }
    double length() const { return static_cast<double>(frameCount()) / kSampleRate; }
    std::span<const float> samples() const { return m_Samples; }

private:
    AudioClip(std::string name, int channels, std::vector<float> samples);

    std::string m_Name;
    int m_Channels;
    std::vector<float> m_Samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
