/*
 * Plays a scale tween for AnimatorBase, with no reset at the start.
 */
#include "sdk/menus/animators/Scaler.h"

#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"

namespace VelmoraSDKSlim {

void Scaler::RecordInitialValue() {
    m_InitialScale = transform().localScale();
}

void Scaler::RestoreInitialValue() {
    transform().SetLocalScale(m_InitialScale);
}

engine::TweenHandle Scaler::MakeTween() {
    // InitialScale is only a starting size for the play; resets still use m_InitialScale, recorded
    // on creation.
    if (SetInitialScaleStart) transform().SetLocalScale(InitialScale);
    return engine::DOScale(engine::Engine::Get().tweens(), transform(), FinalScale, Duration)
        .SetUpdate(UpdateType, UpdateFrameIndependant);
}

}  // namespace VelmoraSDKSlim
