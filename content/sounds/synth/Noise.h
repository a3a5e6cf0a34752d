#pragma once

#include <cstdint>

namespace content::synth {

// White noise from a seed: the same seed gives the same clip on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_State(seed == 0 ? 0x9E3779B9u : seed) {}

    // In [-1, 1].
    float Next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return static_cast<float>(m_State) / 2147483648.0f - 1.0f;
    }
    // In [low, high].
    float Between(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

private:
    std::uint32_t m_State;
};

}  // namespace content::synth
