#pragma once

namespace engine {

// How a sound fades with its distance from the listener, between its minimum distance (full volume) and its
// maximum distance.
enum class AudioRolloffMode {
    // Falls as minDistance / distance, like a real point source; beyond maxDistance it stays at its level
    // there.
    Logarithmic,
    // Falls in a straight line to silence at maxDistance.
    Linear,
};

struct Spatialization {
    // 0 plays the sound as it is, wherever it is (2D); 1 applies the full distance rolloff (3D).
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
};

// The gain in [0, 1] for a sound at `distance` from the listener, before the spatial blend.
float DistanceAttenuation(AudioRolloffMode rolloff, float distance, float minDistance, float maxDistance);

// The gain the spatialisation gives a sound at `distance`: the attenuation, blended by spatialBlend.
float SpatialGain(const Spatialization& spatialization, float distance);

}  // namespace engine
