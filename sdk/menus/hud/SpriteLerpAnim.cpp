/*
 * Flies a sprite to a target with two tweens of equal duration and ease, one for size and one for
 * position. The position tween alone carries the arrival callback, which receives the sprite
 * itself. Both tweens bear the sprite's id, so one Kill reaches them together.
 */
#include "sdk/menus/hud/SpriteLerpAnim.h"

#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "sdk/core/utils/ExtensionMethods.h"

namespace VelmoraSDKSlim {

void SpriteLerpAnim::Awake() {
    // A rectangle set in the scene is kept. On an object with a plain transform the cast gives
    // null, and Animate then arrives at once.
    if (!rectTransform) rectTransform = dynamic_cast<engine::ui::RectTransform*>(&transform());
}

void SpriteLerpAnim::OnDisable() {
    // The tweens hold raw pointers to the sprite and its rectangle, so they must not run on after
    // it is disabled.
    engine::Engine::Get().tweens().Kill(OwnTweenId());
}

void SpriteLerpAnim::CopyTarget(const engine::ui::RectTransform& i_OriginalTransform) {
    engine::ui::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) return;
    rect->SetPosition(i_OriginalTransform.position());
    rect->SetSizeDelta(i_OriginalTransform.sizeDelta());
    rect->SetLocalScale(i_OriginalTransform.localScale());
}

void SpriteLerpAnim::Animate(const engine::ui::RectTransform& i_OriginalTransform,
                             const engine::ui::RectTransform& i_TargetTransform,
                             const Animation::TweenData& i_Data, ArrivalCallback i_Callback) {
    CopyTarget(i_OriginalTransform);
    Animate(i_TargetTransform, i_Data, std::move(i_Callback));
}

void SpriteLerpAnim::Animate(const engine::ui::RectTransform& i_TargetTransform,
                             const Animation::TweenData& i_Data, ArrivalCallback i_Callback) {
    engine::ui::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) {
        Arrive(i_Callback);
        return;
    }
    // The target's scale is folded into the size, because the sprite's own scale is not tweened:
    // 50 by 50 at scale 2 gives 100 by 100.
    const glm::vec2 size = i_TargetTransform.rect().size() * glm::vec2(i_TargetTransform.localScale());
    // The size is started first so that it has reached the target's when the arrival hands the sprite on.
    TweenSize(size, i_Data.Duration).SetEase(i_Data.Ease);
    engine::DOMove(engine::Engine::Get().tweens(), *rect, i_TargetTransform.position(), i_Data.Duration)
        .SetEase(i_Data.Ease)
        .SetId(OwnTweenId())
        .OnComplete([this, callback = std::move(i_Callback)] { Arrive(callback); });
}

// Returns the handle so that each caller adds its own ease and, where another stage follows, its
// completion.
engine::TweenHandle SpriteLerpAnim::TweenSize(const glm::vec2& i_Size, float i_Duration) {
    engine::ui::RectTransform* rect = rectTransform.Get();
    return engine::Engine::Get()
        .tweens()
        .To<glm::vec2>([rect] { return rect->sizeDelta(); },
                       [rect](const glm::vec2& size) { rect->SetSizeDelta(size); }, i_Size, i_Duration)
        .SetTarget(*rect)
        .SetId(OwnTweenId());
}

void SpriteLerpAnim::Arrive(const ArrivalCallback& i_Callback) {
    ExtensionMethods::InvokeSafe(i_Callback, *this);
}

}  // namespace VelmoraSDKSlim
