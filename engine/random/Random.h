#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The seedable random source of the game. A seed gives the same sequence on every platform and standard
// library: the 64-bit Mersenne Twister's output is fixed by the C++ standard, and the mapping onto ranges
// is done here rather than by std::uniform_*_distribution, whose results differ between libraries.
class Random {
public:
    explicit Random(std::uint64_t seed);

    void SetSeed(std::uint64_t seed);

    // In [minInclusive, maxExclusive). Equal bounds give that bound. When min > max the range is mirrored:
    // the result lies in (max, min].
    int Range(int minInclusive, int maxExclusive);

    // Between the bounds, both included, in either order.
    float Range(float min, float max);

    // In [0, 1], both ends included.
    float Value();

    // True with probability p; p <= 0 is never, p >= 1 is always.
    bool Chance(float p);

    // The raw 64-bit output of the generator.
    std::uint64_t NextBits();

private:
    // Uniform in [0, bound) without modulo bias; bound must be positive.
    std::uint64_t Below(std::uint64_t bound);

    std::mt19937_64 m_Engine;
};

}  // namespace engine
