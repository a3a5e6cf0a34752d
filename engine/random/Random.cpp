#include "engine/random/Random.h"

#include <algorithm>

namespace engine {

namespace {

// 24 bits fill a float's significand, so every step of the unit grid is exactly representable.
constexpr int kUnitBits = 24;
constexpr std::uint64_t kUnitSteps = (std::uint64_t{1} << kUnitBits) - 1;

}  // namespace

Random::Random(std::uint64_t seed) : m_Engine(seed) {}

void Random::SetSeed(std::uint64_t seed) {
    m_Engine.seed(seed);
}

std::uint64_t Random::NextBits() {
    return m_Engine();
}

std::uint64_t Random::Below(std::uint64_t bound) {
    // Draws below 2^64 mod bound would make the low residues more likely than the others; reject them.
    const std::uint64_t rejectBelow = (0 - bound) % bound;
    std::uint64_t bits = NextBits();
    while (bits < rejectBelow)
        bits = NextBits();
    return bits % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    const std::int64_t low = minInclusive;
    const std::int64_t high = maxExclusive;
    if (low < high) return static_cast<int>(low + static_cast<std::int64_t>(Below(high - low)));
    return static_cast<int>(high + 1 + static_cast<std::int64_t>(Below(low - high)));
}

float Random::Value() {
    const auto step = static_cast<float>(NextBits() >> (64 - kUnitBits));
    return step / static_cast<float>(kUnitSteps);
}

float Random::Range(float min, float max) {
    const float t = Value();
    if (t == 0.0f) return min;
    if (t == 1.0f) return max;
    // Double precision keeps the float result within one rounding of the exact point.
    const double exact = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    return std::clamp(static_cast<float>(exact), std::min(min, max), std::max(min, max));
}

bool Random::Chance(float p) {
    if (p <= 0.0f) return false;
    if (p >= 1.0f) return true;
    // A half-open draw in [0, 1), so that the probability is p exactly on the 2^-24 grid.
    const auto step = static_cast<float>(NextBits() >> (64 - kUnitBits));
    return step / static_cast<float>(std::uint64_t{1} << kUnitBits) < p;
}

}  // namespace engine
