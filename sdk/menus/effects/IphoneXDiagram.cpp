/*
 * Checks the screen's height-to-width ratio every frame and switches the child canvas to match.
 */
#include "sdk/menus/effects/IphoneXDiagram.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

namespace {

// Two decimals, halves to even (the default rounding mode).
double RoundToHundredths(double value) {
    return std::nearbyint(value * 100.0) / 100.0;
}

}  // namespace

void IphoneXDiagram::Awake() {
    m_Canvas = gameObject().GetComponentInChildren<engine::ui::Canvas>(true);
}

void IphoneXDiagram::Update() {
    if (!m_Canvas) return;
    const engine::Screen& screen = engine::Engine::Get().screen();
    if (screen.width() <= 0) return;
    const float ratio = static_cast<float>(screen.height()) / static_cast<float>(screen.width());
    // 2436 / 1125 is 2.1653 and rounds to 2.17; 2340 / 1080 is 2.1667 and matches too, while 1920
    // / 1080 gives 1.78. Equality works because matching sides are the same whole number divided
    // by 100.
    const bool isIphoneX = RoundToHundredths(ratio) == RoundToHundredths(IphoneXAspectRatio);
    if (m_Canvas->enabled() != isIphoneX) m_Canvas->SetEnabled(isIphoneX);
}

}  // namespace VelmoraSDKSlim
