/*
 * Builds tweens for a transform by wrapping its getters and setters in lambdas and passing them to
 * the tween system's To or Rotate. The lambdas hold the transform by reference, so each tween is
 * also tied to it through SetTarget, which ends the tween once the transform is gone. Single-axis
 * moves share MoveAxis, and the other functions differ only in the property and the space they
 * use. A getter and its setter have to use the same space, or the tween would start from a value
 * that does not match what it writes.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {

// One axis of a position, the other two left as they are when it is written.
TweenHandle MoveAxis(TweenSystem& tweens, Transform& target, int axis, bool local, float end,
                     double duration) {
    // `local` is captured by value because the lambdas outlive this call. The captured reference
    // stays bound to the caller's transform.
    auto read = [&target, local] { return local ? target.localPosition() : target.position(); };
    auto write = [&target, local](const glm::vec3& position) {
        if (local) {
            target.SetLocalPosition(position);
        } else {
            target.SetPosition(position);
        }
    };
    return tweens
        .To<float>([read, axis] { return read()[axis]; },
                   [read, write, axis](const float& value) {
                       // The position is read afresh for each write, so tweens of X and Y can run
                       // on one transform together. A position remembered from the start would
                       // undo the other tween's progress.
                       glm::vec3 position = read();
                       position[axis] = value;
                       write(position);
                   },
                   end, duration)
        .SetTarget(target);
}

}  // namespace

TweenHandle DOMove(TweenSystem& tweens, Transform& target, const glm::vec3& end, double duration) {
    // All three components are written each time, so this overrides a single-axis move running on
    // the same transform.
    return tweens
        .To<glm::vec3>([&target] { return target.position(); },
                       [&target](const glm::vec3& position) { target.SetPosition(position); }, end, duration)
        .SetTarget(target);
}

TweenHandle DOMoveX(TweenSystem& tweens, Transform& target, float end, double duration) {
    // The index picks the component of the vector, 0 for x, 1 for y and 2 for z; the flag picks
    // world or local space.
    return MoveAxis(tweens, target, 0, false, end, duration);
}

TweenHandle DOMoveY(TweenSystem& tweens, Transform& target, float end, double duration) {
    return MoveAxis(tweens, target, 1, false, end, duration);
}

TweenHandle DOMoveZ(TweenSystem& tweens, Transform& target, float end, double duration) {
    return MoveAxis(tweens, target, 2, false, end, duration);
}

TweenHandle DOLocalMove(TweenSystem& tweens, Transform& target, const glm::vec3& end, double duration) {
    return tweens
        .To<glm::vec3>([&target] { return target.localPosition(); },
                       [&target](const glm::vec3& position) { target.SetLocalPosition(position); }, end,
                       duration)
        .SetTarget(target);
}

TweenHandle DOLocalMoveX(TweenSystem& tweens, Transform& target, float end, double duration) {
    return MoveAxis(tweens, target, 0, true, end, duration);
}

TweenHandle DOLocalMoveY(TweenSystem& tweens, Transform& target, float end, double duration) {
    return MoveAxis(tweens, target, 1, true, end, duration);
}

TweenHandle DOLocalMoveZ(TweenSystem& tweens, Transform& target, float end, double duration) {
    return MoveAxis(tweens, target, 2, true, end, duration);
}

TweenHandle DORotate(TweenSystem& tweens, Transform& target, const glm::vec3& endAngles, double duration,
                     RotateMode mode) {
    // The end stays as angles instead of becoming a quaternion here, so that a mode such as
    // FastBeyond360 can still tell 370 degrees from 10.
    return tweens
        .Rotate([&target] { return target.rotation(); },
                [&target](const glm::quat& rotation) { target.SetRotation(rotation); }, endAngles, duration,
                mode)
        .SetTarget(target);
}

TweenHandle DOLocalRotate(TweenSystem& tweens, Transform& target, const glm::vec3& endAngles, double duration,
                          RotateMode mode) {
    return tweens
        .Rotate([&target] { return target.localRotation(); },
                [&target](const glm::quat& rotation) { target.SetLocalRotation(rotation); }, endAngles,
                duration, mode)
        .SetTarget(target);
}

TweenHandle DORotateQuaternion(TweenSystem& tweens, Transform& target, const glm::quat& end,
                               double duration) {
    // A quaternion holds an orientation and no count of turns, so a spin of 720 degrees needs
    // DORotate with FastBeyond360 instead.
    return tweens
        .To<glm::quat>([&target] { return target.rotation(); },
                       [&target](const glm::quat& rotation) { target.SetRotation(rotation); }, end, duration)
        .SetTarget(target);
}

TweenHandle DOLocalRotateQuaternion(TweenSystem& tweens, Transform& target, const glm::quat& end,
                                    double duration) {
    return tweens
        .To<glm::quat>([&target] { return target.localRotation(); },
                       [&target](const glm::quat& rotation) { target.SetLocalRotation(rotation); }, end,
                       duration)
        .SetTarget(target);
}

TweenHandle DOScale(TweenSystem& tweens, Transform& target, const glm::vec3& end, double duration) {
    return tweens
        .To<glm::vec3>([&target] { return target.localScale(); },
                       [&target](const glm::vec3& scale) { target.SetLocalScale(scale); }, end, duration)
        .SetTarget(target);
}

TweenHandle DOScale(TweenSystem& tweens, Transform& target, float end, double duration) {
    // The one value goes to all three axes, so 2 ends at (2, 2, 2) even if the scale was uneven
    // before.
    return DOScale(tweens, target, glm::vec3(end), duration);
}

int DOKill(TweenSystem& tweens, Transform& target, bool complete) {
    // Tweens are matched by the target set on them, so one that merely writes to this transform,
    // without SetTarget, is not found.
    return tweens.KillTarget(target, complete);
}

}  // namespace engine
