/*
 * Plays a position tween for AnimatorBase in local or world space.
 */
#include "sdk/menus/animators/Mover.h"

#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"

namespace VelmoraSDKSlim {

void Mover::RecordInitialValue() {
    // IsLocal must keep its value after this, since RestoreInitialValue reads the stored position
    // in whichever space the flag then names.
    m_InitialPosition = IsLocal ? transform().localPosition() : transform().position();
}

void Mover::RestoreInitialValue() {
    if (IsLocal) {
        transform().SetLocalPosition(m_InitialPosition);
    } else {
        transform().SetPosition(m_InitialPosition);
    }
}

engine::TweenHandle Mover::MakeTween() {
    ResetValues();
    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    return IsLocal ? engine::DOLocalMove(tweens, transform(), FinalPosition, Duration)
                   : engine::DOMove(tweens, transform(), FinalPosition, Duration);
}

}  // namespace VelmoraSDKSlim
