#pragma once

#include <cstddef>
#include <future>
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
    // A clip whose samples are still being made, on another thread, as the clip `made` will hold. Its name
    // and channels are known at once; reading its samples or length waits until `made` is ready, and
    // rethrows what making it threw. Throws std::invalid_argument for a bad name or channel count.
    static std::shared_ptr<const AudioClip> CreateDeferred(
        std::string name, int channels, std::shared_future<std::shared_ptr<const AudioClip>> made);

    const std::string& name() const { return m_Name; }
    int channels() const { return m_Channels; }
    // One frame holds one sample per channel.
    std::size_t frameCount() const { return samples().size() / static_cast<std::size_t>(m_Channels); }
    double length() const { return static_cast<double>(frameCount()) / kSampleRate; }
    std::span<const float> samples() const;
    // Whether the samples can be read without waiting.
    bool isReady() const;

private:
    AudioClip(std::string name, int channels, std::vector<float> samples);

    std::string m_Name;
    int m_Channels;
    std::vector<float> m_Samples;
    std::shared_future<std::shared_ptr<const AudioClip>> m_Made;  // set for a deferred clip only
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
