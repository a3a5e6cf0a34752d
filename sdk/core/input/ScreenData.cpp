/*
 * Derives the screen metrics in dependency order: scaling first, then the final resolution and
 * density, then the physical size from both.
 */
#include "sdk/core/input/ScreenData.h"

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

void ScreenData::CalculateData(bool /*i_LogData*/) {
    const engine::Screen& screen = engine::Engine::Get().screen();
    const glm::vec2 resolution(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    OriginalRes = resolution;
    OriginalDPI = screen.dpi();
    ScalingVector = glm::vec2(1.0f);
    Scaling = (ScalingVector.x + ScalingVector.y) * 0.5f;
    FinalRes = ScalingVector * resolution;
    // Keeps the divisor below from being zero: a 1080 x 1920 screen without a density counts as
    // 3.375 x 6 inches.
    FinalDPI = OriginalDPI != 0.0f ? OriginalDPI * Scaling : kFallbackDPI;
    ScreenSizeInch = FinalRes / FinalDPI * ScalingVector;
    ScreenSizeCm = ScreenSizeInch * 2.54f;
}

}  // namespace VelmoraSDKSlim
