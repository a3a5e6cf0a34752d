#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"
#include "sdk/core/gamestate/TweenIds.h"

namespace VelmoraSDKSlim {

// Base of the tween-driven animators. An animator records its target's initial value when created, puts
// it back whenever it is enabled and after a game reset (unless its tween id is one a reset spares), and
// with PlayOnEnable plays from there on every enable. Stopping completes the running tween, so the target
// jumps to where the animation ends.
class AnimatorBase : public engine::Component {
public:
    static constexpr int k_NoId = -9999;

    // Scene data.
    bool PlayOnEnable = false;
    // Start at a random point of the first pass: replaces StartTime when created.
    bool RandomStartTime = false;
    // The fraction of a pass at which the animation starts, 0 to 1.
    float StartTime = 0.0f;
    bool UseNamedTweenID = false;
    int Id = k_NoId;
    // One of the ids of TweenIds, used when UseNamedTweenID is set.
    int NamedTweenID = TweenIdsBase::Default;
    float Duration = 1.0f;
    engine::Ease Ease = engine::Ease::Linear;
    // The target value is an offset from the value the animation starts from.
    bool IsRelative = false;
    int LoopCount = 0;  // passes; -1 loops for ever
    engine::LoopType LoopType = engine::LoopType::Restart;

    // The running tween, if any.
    engine::TweenHandle Tween;

    int FinalID() const { return UseNamedTweenID ? NamedTweenID : Id; }
    bool IsPlaying() const { return m_IsPlaying; }

    virtual void StartAnimation();
    virtual void StopAnimation();
    // Stops and puts the initial value back.
    virtual void ResetValues();
    virtual void OnGameReset();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Gives the tween the animator's id when it has one.
    void SetId(engine::TweenHandle& tween) const;

    // What each animator adds: remembering the initial value, putting it back, and making the tween of one
    // animation (an inactive handle when there is nothing to animate).
    virtual void RecordInitialValue() = 0;
    virtual void RestoreInitialValue() = 0;
    virtual engine::TweenHandle MakeTween() = 0;
    virtual bool SupportsRelative() const { return true; }

private:
    bool m_IsPlaying = false;
};

}  // namespace VelmoraSDKSlim
