#pragma once

#include "engine/core/Component.h"

namespace engine {
class Screen;
}

namespace engine::ui {

class RectTransform;

// Keeps its element (a child of a root canvas, which covers the screen) on the screen's safe area, so what
// is built inside it stays clear of a notch or rounded corners. Follows the screen every frame: a rotated
// phone or a resized window moves it.
class SafeAreaFitter : public Component {
public:
    void Fit(const Screen& screen);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FitToCurrentScreen();
};

}  // namespace engine::ui
