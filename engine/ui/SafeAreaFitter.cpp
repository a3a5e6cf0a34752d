/*
 * Pins an element to the screen's safe area by expressing that area as anchor fractions with no
 * size delta or offset. It fits on enable, when the bottom reserve changes and in each LateUpdate,
 * and does nothing while there is no current UiSystem.
 */
#include "engine/ui/SafeAreaFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Screen.h"

namespace engine::ui {

void SafeAreaFitter::Fit(const Screen& screen) {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (rect == nullptr) return;
    const Screen::SafeArea safe = screen.safeArea();
    const glm::vec2 size(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    // On a screen 2000 pixels high, with a safe area starting at 60 and a reserve of 100, the
    // lower anchor becomes 100 / 2000 = 0.05.
    const glm::vec2 min = glm::vec2(safe.x, std::max(safe.y, m_BottomReserve)) / size;
    // The reserve bounds the top edge too, so a strip taller than the safe area's top gives zero
    // height, not a negative one.
    const glm::vec2 max =
        glm::vec2(safe.x + safe.width, std::max(safe.y + safe.height, m_BottomReserve)) / size;
    if (rect->anchorMin() != min || rect->anchorMax() != max) rect->SetAnchors(min, max);
    if (rect->sizeDelta() != glm::vec2(0.0f)) rect->SetSizeDelta(glm::vec2(0.0f));
    if (rect->anchoredPosition() != glm::vec2(0.0f)) rect->SetAnchoredPosition(glm::vec2(0.0f));
}

void SafeAreaFitter::SetBottomReserve(float pixels) {
    const float reserve = std::max(0.0f, pixels);
    if (reserve == m_BottomReserve) return;
    m_BottomReserve = reserve;
    FitToCurrentScreen();
}

void SafeAreaFitter::OnEnable() {
    FitToCurrentScreen();
}

void SafeAreaFitter::LateUpdate() {
    FitToCurrentScreen();
}

void SafeAreaFitter::FitToCurrentScreen() {
    if (const UiSystem* ui = UiSystem::Current()) Fit(ui->screen());
}

}  // namespace engine::ui
