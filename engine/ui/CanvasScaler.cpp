/*
 * Turns a screen size into a canvas scale, either the fixed factor or one derived from the ratios
 * of screen to reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
constexpr float kSmallestScale = 0.0001f;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_Match = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(const glm::vec2& screenSize) const {
    // A reference side of zero or less gives no usable ratio, so the constant factor applies
    // whatever the mode.
    if (m_ScaleMode == ScaleMode::ConstantPixelSize || m_ReferenceResolution.x <= 0.0f ||
        m_ReferenceResolution.y <= 0.0f) {
        return std::max(m_ScaleFactor, kSmallestScale);
    }
    const float widthRatio = screenSize.x / m_ReferenceResolution.x;
    const float heightRatio = screenSize.y / m_ReferenceResolution.y;
    // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1: a match of 0.5 gives
    // about 1.41, Expand 1 and Shrink 2.
    float scale = 1.0f;
    switch (m_MatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            // Blending the logarithms treats doubling and halving alike.
            scale = std::exp2(std::lerp(std::log2(widthRatio), std::log2(heightRatio), m_Match));
            break;
        case ScreenMatchMode::Expand:
            scale = std::min(widthRatio, heightRatio);
            break;
        case ScreenMatchMode::Shrink:
            scale = std::max(widthRatio, heightRatio);
            break;
    }
    return std::max(scale, kSmallestScale);
}

}  // namespace engine::ui
