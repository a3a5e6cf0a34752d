#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

// Chooses its canvas's scale for the screen: a constant factor, or the factor that makes a layout made for
// the reference resolution fit the screen (matching the width, the height, or a blend of the two).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // How the width and height ratios combine: a weighted blend, the smaller (the whole layout stays on
    // screen) or the larger (the layout covers the screen).
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return m_ScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_ScaleMode = mode; }
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float scale) { m_ScaleFactor = scale; }
    const glm::vec2& referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(const glm::vec2& resolution) { m_ReferenceResolution = resolution; }
    ScreenMatchMode screenMatchMode() const { return m_MatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_MatchMode = mode; }
    // 0 matches the width, 1 the height; between them the ratios blend on a logarithmic scale.
    float matchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);

    float ComputeScaleFactor(const glm::vec2& screenSize) const;

private:
    ScaleMode m_ScaleMode = ScaleMode::ConstantPixelSize;
    float m_ScaleFactor = 1.0f;
    glm::vec2 m_ReferenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_Match = 0.0f;
};

}  // namespace engine::ui
