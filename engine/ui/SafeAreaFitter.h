#pragma once

#include "engine/core/Component.h"

namespace engine {
class Screen;
}

namespace engine::ui {

class RectTransform;

// Keeps its element (a child of a root canvas, which covers the screen) on the screen's safe area, so what
// is built inside it stays clear of a notch or rounded corners. Follows the screen every frame: a rotated
// phone or a resized window moves it. A strip at the bottom of the screen that something else covers (an ad
// banner) can be kept clear as well: the element then starts above whichever is higher, the strip or the
// safe area's bottom edge.
class SafeAreaFitter : public Component {
public:
    void Fit(const Screen& screen);
    // The covered strip's height in pixels; 0 when nothing covers the bottom.
    void SetBottomReserve(float pixels);
    float bottomReserve() const { return m_BottomReserve; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FitToCurrentScreen();

    float m_BottomReserve = 0.0f;
};

}  // namespace engine::ui
