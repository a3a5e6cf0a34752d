/*
 * Turns a distance into a gain: the rolloff curve gives an attenuation, which is then mixed with
 * full volume by the clamped spatial blend.
 */
#include "engine/audio/Spatialization.h"

#include <algorithm>

namespace engine {

float DistanceAttenuation(AudioRolloffMode rolloff, float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1.0f;
    if (rolloff == AudioRolloffMode::Linear) {
        if (distance >= maxDistance) return 0.0f;
        // For a distance strictly between the two limits the divisor is above zero: with limits 10
        // and 50, distance 20 gives 1 - 10 / 40 = 0.75.
        return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
    }
    return minDistance / std::min(distance, maxDistance);
}

float SpatialGain(const Spatialization& spatialization, float distance) {
    const float attenuation = DistanceAttenuation(spatialization.rolloff, distance,
                                                  spatialization.minDistance, spatialization.maxDistance);
    const float blend = std::clamp(spatialization.spatialBlend, 0.0f, 1.0f);
    // Attenuation 0.2 at blend 0.5 gives 1 - 0.8 * 0.5 = 0.6.
    return 1.0f + (attenuation - 1.0f) * blend;
}

}  // namespace engine
