/*
 * Builds colour and position tweens by giving the generic To a getter and a setter for the
 * element.
 */
#include "engine/tween/InterfaceTweens.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenHandle DOColor(TweenSystem& tweens, ui::Graphic& target, const glm::vec4& end, double duration) {
    // Both lambdas hold the element by reference, so the tween must not run after it is gone;
    // SetTarget ties the two together.
    return tweens
        .To<glm::vec4>([&target] { return target.color(); },
                       [&target](const glm::vec4& color) { target.SetColor(color); }, end, duration)
        .SetTarget(target);
}

TweenHandle DOAnchorPos3D(TweenSystem& tweens, ui::RectTransform& target, const glm::vec3& end,
                          double duration) {
    return tweens
        .To<glm::vec3>([&target] { return target.anchoredPosition3D(); },
                       [&target](const glm::vec3& position) { target.SetAnchoredPosition3D(position); }, end,
                       duration)
        .SetTarget(target);
}

}  // namespace engine
