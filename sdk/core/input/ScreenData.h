#pragma once

#include <glm/glm.hpp>

namespace VelmoraSDKSlim {

// Metrics of the screen: resolution, density and physical size. Drag input divides by FinalDPI to measure in
// inches of screen travel.
struct ScreenData {
    static constexpr float kFallbackDPI = 320.0f;  // when the platform reports no density

    glm::vec2 OriginalRes{0.0f};
    float OriginalDPI = 0.0f;
    glm::vec2 FinalRes{0.0f};
    float FinalDPI = 0.0f;
    glm::vec2 ScreenSizeInch{0.0f};
    glm::vec2 ScreenSizeCm{0.0f};
    glm::vec2 ScalingVector{1.0f};
    float Scaling = 1.0f;

    // Reads the engine's screen; the flag is kept for callers and has no effect.
    void CalculateData(bool i_LogData);
};

}  // namespace VelmoraSDKSlim
