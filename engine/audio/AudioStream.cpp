/*
 * Passes frames through a ring with two growing counters: the producer advances only m_Written,
 * the consumer only m_Read. Each side publishes its counter with release and reads the other's
 * with acquire, so samples are in place before they are counted and slots are done with before
 * they are reused. The consumer calls Available, then FrameAt, then Consume.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>

namespace engine {

// At least one frame, so that the modulo by the capacity does not divide by zero.
AudioStream::AudioStream(std::string name, std::size_t capacityFrames)
    : m_Name(std::move(name)),
      m_CapacityFrames(std::max<std::size_t>(1, capacityFrames)),
      m_Samples(m_CapacityFrames * 2, 0.0f) {}

std::size_t AudioStream::Write(std::span<const float> interleavedStereo) {
    const std::size_t written = m_Written.load(std::memory_order_relaxed);
    const std::size_t read = m_Read.load(std::memory_order_acquire);
    // With capacity 4, 6 written and 3 read, 3 frames wait and 1 fits: ring frame 6 % 4 = 2,
    // samples 4 and 5.
    const std::size_t room = m_CapacityFrames - (written - read);
    const std::size_t frames = std::min(room, interleavedStereo.size() / 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t slot = ((written + i) % m_CapacityFrames) * 2;
        m_Samples[slot] = interleavedStereo[2 * i];
        m_Samples[slot + 1] = interleavedStereo[2 * i + 1];
    }
    m_Written.store(written + frames, std::memory_order_release);
    return frames;
}

std::size_t AudioStream::Available() const {
    return m_Written.load(std::memory_order_acquire) - m_Read.load(std::memory_order_relaxed);
}

void AudioStream::FrameAt(std::size_t offset, float& left, float& right) const {
    const std::size_t slot = ((m_Read.load(std::memory_order_relaxed) + offset) % m_CapacityFrames) * 2;
    left = m_Samples[slot];
    right = m_Samples[slot + 1];
}

void AudioStream::Consume(std::size_t frames) {
    const std::size_t read = m_Read.load(std::memory_order_relaxed);
    m_Read.store(read + std::min(frames, Available()), std::memory_order_release);
}

}  // namespace engine
