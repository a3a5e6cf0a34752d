/*
 * Runs the life cycle shared by the animators: the initial value is recorded in Awake and restored
 * on enable, and a subclass's MakeTween supplies the tween that StartAnimation configures. The
 * game-reset subscription lasts only while the component is enabled.
 */
#include "sdk/menus/animators/AnimatorBase.h"

#include <algorithm>

#include "engine/events/Event.h"
#include "engine/loop/Engine.h"
#include "sdk/core/gamestate/GameManager.h"

namespace VelmoraSDKSlim {

using GameManagerV1::GameManagerBase;

void AnimatorBase::Awake() {
    if (RandomStartTime) StartTime = engine::Engine::Get().random().Range(0.0f, 1.0f);
    RecordInitialValue();
}

void AnimatorBase::OnEnable() {
    GameManagerBase::OnGameReset += engine::Bind(this, &AnimatorBase::OnGameReset);
    ResetValues();
    if (PlayOnEnable) StartAnimation();
}

void AnimatorBase::OnDisable() {
    GameManagerBase::OnGameReset -= engine::Bind(this, &AnimatorBase::OnGameReset);
    StopAnimation();
}

void AnimatorBase::StopAnimation() {
    m_IsPlaying = false;
    Tween.Kill(true);
}

void AnimatorBase::ResetValues() {
    StopAnimation();
    RestoreInitialValue();
}

void AnimatorBase::StartAnimation() {
    Tween.Kill(true);
    Tween = MakeTween();
    // Set after MakeTween, because an override may call ResetValues, which clears the flag.
    m_IsPlaying = true;
    Tween.SetEase(Ease).SetRelative(IsRelative && SupportsRelative()).SetLoops(LoopCount, LoopType);
    SetId(Tween);
    // With StartTime 0.25 and Duration 2 the tween jumps to 0.5 seconds; values of 0 or 1 and
    // beyond leave it at the beginning.
    if (StartTime > 0.0f && StartTime < 1.0f) Tween.Goto(static_cast<double>(StartTime) * Duration, true);
}

void AnimatorBase::SetId(engine::TweenHandle& tween) const {
    if (FinalID() != k_NoId) tween.SetId(FinalID());
}

void AnimatorBase::OnGameReset() {
    const auto& spared = TweenIdsBase::IdsBase;
    if (std::find(spared.begin(), spared.end(), FinalID()) == spared.end()) ResetValues();
}

}  // namespace VelmoraSDKSlim
