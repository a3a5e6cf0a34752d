/*
 * Plays a rotation tween for AnimatorBase in local or world space.
 */
#include "sdk/menus/animators/Rotator.h"

#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"

namespace VelmoraSDKSlim {

void Rotator::RecordInitialValue() {
    m_InitialRotation = IsLocal ? transform().localRotation() : transform().rotation();
}

void Rotator::RestoreInitialValue() {
    if (IsLocal) {
        transform().SetLocalRotation(m_InitialRotation);
    } else {
        transform().SetRotation(m_InitialRotation);
    }
}

// Unlike Mover there is no reset here, so turns add up: with 90 degrees about one axis, a second
// start after a completed turn ends 180 degrees from the first.
engine::TweenHandle Rotator::MakeTween() {
    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    constexpr engine::RotateMode mode = engine::RotateMode::LocalAxisAdd;
    return IsLocal ? engine::DOLocalRotate(tweens, transform(), FinalLocalRotation, Duration, mode)
                   : engine::DORotate(tweens, transform(), FinalLocalRotation, Duration, mode);
}

}  // namespace VelmoraSDKSlim
