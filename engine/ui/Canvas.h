#pragma once

#include "engine/core/Component.h"

namespace engine {
class Screen;
}

namespace engine::ui {

class RectTransform;

// The root of an interface drawn over the 3D view (a screen-space overlay): its rectangle covers the whole
// screen, scaled by its `CanvasScaler` when it has one, so one of its units is `scaleFactor` pixels.
// Canvases are drawn in rising `sortingOrder`, equal orders in the order they were enabled; the one drawn
// last is on top for pointer events too. A canvas inside another one only switches its part on and off.
class Canvas : public Component {
public:
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // Pixels per canvas unit: the scaler's choice for the current screen, else the value set here.
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float scale);
    bool isRootCanvas() const;
    RectTransform* rectTransform() const { return m_RectTransform; }

    // Places a root canvas over the screen at its scale; the layout pass does this every frame.
    void FitToScreen(const Screen& screen);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RectTransform* m_RectTransform = nullptr;
    int m_SortingOrder = 0;
    float m_ScaleFactor = 1.0f;
    float m_ManualScaleFactor = 1.0f;
};

}  // namespace engine::ui
