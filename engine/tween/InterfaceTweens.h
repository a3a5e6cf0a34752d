#pragma once

#include <glm/glm.hpp>

#include "engine/tween/TweenSystem.h"

namespace engine::ui {
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace engine {

// Tweens of interface elements. Each has the element as its target: it dies with the element and
// `KillTarget` finds it.

// The colour of an image or a text (alpha included).
TweenHandle DOColor(TweenSystem& tweens, ui::Graphic& target, const glm::vec4& end, double duration);

// Where the element's pivot sits relative to its anchors, with the depth as the third value.
TweenHandle DOAnchorPos3D(TweenSystem& tweens, ui::RectTransform& target, const glm::vec3& end,
                          double duration);

}  // namespace engine
