#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Sound that is made while it plays (a video's track): interleaved stereo frames at the mixing rate, written
// by one producer thread and read by the mixer, through a ring of fixed size, so neither side waits for the
// other or allocates. What does not fit is refused, never blocks: a producer must not stall on a mix that
// may not be running.
class AudioStream {
public:
    AudioStream(std::string name, std::size_t capacityFrames);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    const std::string& name() const { return m_Name; }
    std::size_t capacityFrames() const { return m_CapacityFrames; }

    // Producer. Appends the whole frames that fit and answers how many did.
    std::size_t Write(std::span<const float> interleavedStereo);
    // Producer. No more frames will come: a voice playing the stream ends once it has read the rest.
    void MarkEnded() { m_Ended.store(true, std::memory_order_release); }

    // Consumer. Frames written and not yet read.
    std::size_t Available() const;
    // Consumer. The frame `offset` frames past the read position, which must be below `Available()`.
    void FrameAt(std::size_t offset, float& left, float& right) const;
    // Consumer. Moves the read position past `frames` frames (at most `Available()`).
    void Consume(std::size_t frames);
    bool ended() const { return m_Ended.load(std::memory_order_acquire); }

private:
    std::string m_Name;
    std::size_t m_CapacityFrames;
    std::vector<float> m_Samples;
    // Frames written and read since the start; their difference is what waits in the ring.
    std::atomic<std::size_t> m_Written{0};
    std::atomic<std::size_t> m_Read{0};
    std::atomic<bool> m_Ended{false};
};

}  // namespace engine
