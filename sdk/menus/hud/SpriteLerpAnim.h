#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"
#include "engine/ui/RectTransform.h"
#include "sdk/menus/hud/TweenData.h"

namespace VelmoraSDKSlim {

// An interface sprite that flies to a target, taking the target's size on screen as it goes. Every tween it
// makes carries the sprite as its id; disabling the sprite kills them where they are.
class SpriteLerpAnim : public engine::Component {
public:
    // Gets the sprite that arrived.
    using ArrivalCallback = std::function<void(SpriteLerpAnim&)>;

    // Scene data: the sprite's own rectangle, taken from its object when left empty.
    engine::Ref<engine::ui::RectTransform> rectTransform;

    // Puts the sprite where i_OriginalTransform is, with its size and scale.
    virtual void CopyTarget(const engine::ui::RectTransform& i_OriginalTransform);
    virtual void Animate(const engine::ui::RectTransform& i_OriginalTransform,
                         const engine::ui::RectTransform& i_TargetTransform,
                         const Animation::TweenData& i_Data, ArrivalCallback i_Callback);
    // Flies to where the target is now. A sprite without a rectangle arrives at once.
    virtual void Animate(const engine::ui::RectTransform& i_TargetTransform,
                         const Animation::TweenData& i_Data, ArrivalCallback i_Callback);

protected:
    void Awake() override;
    void OnDisable() override;

    engine::TweenId OwnTweenId() const { return static_cast<const SpriteLerpAnim*>(this); }
    // Tweens the size of the sprite's rectangle, which must be set.
    engine::TweenHandle TweenSize(const glm::vec2& i_Size, float i_Duration);
    void Arrive(const ArrivalCallback& i_Callback);
};

}  // namespace VelmoraSDKSlim
