/*
 * Binds a graphic to its RectTransform and runs the tint fades through which controls show their
 * state. Awake claims the rectangle's single graphic slot and OnDestroy gives it up. A fade is
 * stored as two colours, a start time and a duration, and TintAt works out the tint from the clock
 * whenever it is asked, so no per-frame update is needed.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Graphic::Awake() {
    m_RectTransform = dynamic_cast<RectTransform*>(&transform());
    if (m_RectTransform == nullptr) {
        if (UiSystem* ui = UiSystem::Current()) {
            ui->log().Error("Interface graphic on '" + gameObject().name() +
                            "' needs a RectTransform; it draws nothing");
        }
        return;
    }
    // The first graphic to awake keeps the slot. A later one still holds its m_RectTransform,
    // which is why OnDestroy checks who owns the slot before clearing it.
    if (m_RectTransform->m_Graphic != nullptr) {
        if (UiSystem* ui = UiSystem::Current()) {
            ui->log().Error("'" + gameObject().name() +
                            "' already has an interface graphic; the second draws nothing");
        }
        return;
    }
    m_RectTransform->m_Graphic = this;
}

void Graphic::OnDestroy() {
    if (m_RectTransform != nullptr && m_RectTransform->m_Graphic == this)
        m_RectTransform->m_Graphic = nullptr;
    if (UiSystem* ui = UiSystem::Current()) ui->ForgetGraphic(*this);
}

glm::vec4 Graphic::TintAt(double scaledTime, double unscaledTime) const {
    // A zero duration means the target already applies, and it must not reach the division below.
    if (m_Fade.duration <= 0.0f) return m_Fade.to;
    const double now = m_Fade.unscaled ? unscaledTime : scaledTime;
    // A fade of 0.2 s begun at 10.0 and read at 10.05 is a quarter done; the clamp holds the
    // target once the time is up.
    const auto progress = static_cast<float>(std::clamp((now - m_Fade.start) / m_Fade.duration, 0.0, 1.0));
    return glm::mix(m_Fade.from, m_Fade.to, progress);
}

glm::vec4 Graphic::CurrentTint() const {
    const UiSystem* ui = UiSystem::Current();
    if (ui == nullptr) return m_Fade.to;
    return TintAt(ui->time().time(), ui->time().unscaledTime());
}

void Graphic::StartFade(const glm::vec4& target, float duration, bool ignoreTimeScale) {
    const UiSystem* ui = UiSystem::Current();
    // Starting from the tint showing now lets a new fade interrupt a running one without a jump.
    // It has to be read before the other fields change, because CurrentTint computes from them.
    m_Fade.from = CurrentTint();
    m_Fade.to = target;
    m_Fade.unscaled = ignoreTimeScale;
    // Without a UI system there is no clock to fade by, so the tint goes straight to its target.
    m_Fade.duration = ui != nullptr ? std::max(duration, 0.0f) : 0.0f;
    if (ui != nullptr) m_Fade.start = ignoreTimeScale ? ui->time().unscaledTime() : ui->time().time();
}

void Graphic::CrossFadeColor(const glm::vec4& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // The alpha kept is the one the running fade is heading for, not the one showing now, so an
    // interrupted alpha fade still reaches its end.
    StartFade(useAlpha ? target : glm::vec4(glm::vec3(target), m_Fade.to.a), duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    StartFade(glm::vec4(glm::vec3(m_Fade.to), alpha), duration, ignoreTimeScale);
}

}  // namespace engine::ui
