#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenSystem.h"

namespace engine {

class Transform;

// Tweens of a transform's position, rotation and scale. Each has the transform as its target: it dies with
// the transform and `DOKill` (or `KillTarget`) finds it. Positions and rotations are world ones unless the
// name says local.
TweenHandle DOMove(TweenSystem& tweens, Transform& target, const glm::vec3& end, double duration);
TweenHandle DOMoveX(TweenSystem& tweens, Transform& target, float end, double duration);
TweenHandle DOMoveY(TweenSystem& tweens, Transform& target, float end, double duration);
TweenHandle DOMoveZ(TweenSystem& tweens, Transform& target, float end, double duration);
TweenHandle DOLocalMove(TweenSystem& tweens, Transform& target, const glm::vec3& end, double duration);
TweenHandle DOLocalMoveX(TweenSystem& tweens, Transform& target, float end, double duration);
TweenHandle DOLocalMoveY(TweenSystem& tweens, Transform& target, float end, double duration);
TweenHandle DOLocalMoveZ(TweenSystem& tweens, Transform& target, float end, double duration);

// By Euler angles in degrees; `RotateMode::LocalAxisAdd` turns by the angles about the object's own axes.
TweenHandle DORotate(TweenSystem& tweens, Transform& target, const glm::vec3& endAngles, double duration,
                     RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(TweenSystem& tweens, Transform& target, const glm::vec3& endAngles, double duration,
                          RotateMode mode = RotateMode::Fast);
TweenHandle DORotateQuaternion(TweenSystem& tweens, Transform& target, const glm::quat& end, double duration);
TweenHandle DOLocalRotateQuaternion(TweenSystem& tweens, Transform& target, const glm::quat& end,
                                    double duration);

// The local scale.
TweenHandle DOScale(TweenSystem& tweens, Transform& target, const glm::vec3& end, double duration);
TweenHandle DOScale(TweenSystem& tweens, Transform& target, float end, double duration);

// Kills every tween of the system whose target is this transform.
int DOKill(TweenSystem& tweens, Transform& target, bool complete = false);

}  // namespace engine
