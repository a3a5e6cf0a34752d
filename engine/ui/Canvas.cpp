/*
 * Sizes a root canvas to the screen and links it with the RectTransform on its object. `Awake` has
 * to find that RectTransform first: without one, `OnEnable` registers nothing and `FitToScreen`
 * returns early. Enabling adds the canvas to the current UiSystem, if there is one, and disabling
 * removes it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Screen.h"

namespace engine::ui {

void Canvas::SetScaleFactor(float scale) {
    // Kept above zero because `FitToScreen` divides by the scale.
    m_ManualScaleFactor = std::max(scale, 0.0001f);
    m_ScaleFactor = m_ManualScaleFactor;
}

bool Canvas::isRootCanvas() const {
    return m_RectTransform != nullptr && m_RectTransform->IsCanvasRoot();
}

void Canvas::FitToScreen(const Screen& screen) {
    if (!isRootCanvas()) return;
    const glm::vec2 screenSize(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    m_ScaleFactor =
        scaler != nullptr && scaler->enabled() ? scaler->ComputeScaleFactor(screenSize) : m_ManualScaleFactor;

    RectTransform& rect = *m_RectTransform;
    rect.m_AnchorMin = rect.m_AnchorMax = glm::vec2(0.0f);
    rect.m_Pivot = glm::vec2(0.5f);
    // A 1920 by 1080 screen at scale 2 gets 960 by 540 units, which the local scale below
    // stretches back over the full 1920 by 1080 pixels.
    rect.m_SizeDelta = screenSize / m_ScaleFactor;
    rect.m_AnchoredPosition = screenSize * 0.5f;
    rect.WriteLocalPosition(Rect{});
    rect.SetLocalScale(glm::vec3(m_ScaleFactor, m_ScaleFactor, 1.0f));
    rect.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Canvas::Awake() {
    m_RectTransform = dynamic_cast<RectTransform*>(&transform());
    if (m_RectTransform == nullptr) {
        if (UiSystem* ui = UiSystem::Current()) {
            ui->log().Error("Canvas on '" + gameObject().name() +
                            "' needs a RectTransform; it draws nothing");
        }
        return;
    }
    m_RectTransform->m_Canvas = this;
}

void Canvas::OnEnable() {
    if (m_RectTransform == nullptr) return;
    if (UiSystem* ui = UiSystem::Current()) {
        ui->AddCanvas(*this);
        // Fitted at once, so its size does not have to wait for the next layout pass.
        FitToScreen(ui->screen());
    }
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Current()) ui->RemoveCanvas(*this);
}

void Canvas::OnDestroy() {
    // Clears the link set in `Awake`, which would otherwise dangle.
    if (m_RectTransform != nullptr) m_RectTransform->m_Canvas = nullptr;
}

}  // namespace engine::ui
