/*
 * Supplies AnimatorBase with an anchored-position tween; the cast made when recording decides
 * whether the other two methods act.
 */
#include "sdk/menus/animators/AnchorMover.h"

#include "engine/loop/Engine.h"
#include "engine/tween/InterfaceTweens.h"

namespace VelmoraSDKSlim {

void AnchorMover::RecordInitialValue() {
    m_rectTransform = dynamic_cast<engine::ui::RectTransform*>(&transform());
    if (m_rectTransform) m_InitialPosition = m_rectTransform->anchoredPosition3D();
}

void AnchorMover::RestoreInitialValue() {
    if (m_rectTransform) m_rectTransform->SetAnchoredPosition3D(m_InitialPosition);
}

engine::TweenHandle AnchorMover::MakeTween() {
    // Each start goes back to the recorded position first, so repeated plays cover the same path.
    ResetValues();
    if (!m_rectTransform) return {};
    return engine::DOAnchorPos3D(engine::Engine::Get().tweens(), *m_rectTransform, FinalPosition, Duration);
}

}  // namespace VelmoraSDKSlim
