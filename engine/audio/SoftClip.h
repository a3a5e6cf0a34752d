#pragma once

#include <cmath>

namespace engine {

// Leaves levels up to the knee untouched and bends louder ones smoothly toward full scale, so a loud sum of
// voices saturates gently instead of clipping hard. The result always lies within [-1, 1].
inline float SoftClip(float sample, float knee) {
    const float magnitude = std::fabs(sample);
    if (magnitude <= knee) return sample;
    const float headroom = 1.0f - knee;
    return std::copysign(knee + headroom * std::tanh((magnitude - knee) / headroom), sample);
}

}  // namespace engine
