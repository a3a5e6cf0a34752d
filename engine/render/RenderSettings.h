#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class FogMode { Off, Linear, Exponential, ExponentialSquared };

// The look of the whole scene: the light that reaches everything, the fog, and the sky behind it all.
// Colours are 0..1 RGB.
struct RenderSettings {
    glm::vec3 ambientColor{0.35f, 0.37f, 0.42f};
    FogMode fogMode = FogMode::Off;
    glm::vec3 fogColor{0.75f, 0.8f, 0.88f};
    // Linear fog: none before `fogStart`, only fog from `fogEnd` (world units from the camera).
    float fogStart = 30.0f;
    float fogEnd = 150.0f;
    // Exponential fog: what remains visible is exp(-density * distance), squared inside for the squared mode.
    float fogDensity = 0.01f;
    // What cameras that clear to the sky show.
    glm::vec3 skyColor{0.53f, 0.72f, 0.9f};
};

}  // namespace engine
