#pragma once

#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

class Logger;
class Time;

// The tweening library: makes tweens, sequences and delayed calls and plays them in the frame. The frame
// calls `Update` once per phase: `Normal` after the updates and delayed calls, `Late` after the late updates,
// `Fixed` in every fixed step. A new tween starts playing on the next update of its type.
//
// Tweens play in the order they were made. Killing one runs its kill callback; shutting the system down does
// not (the objects tweened may be gone by then). Main thread only, like everything the frame drives.
class TweenSystem {
public:
    TweenSystem(const Time& time, Logger& log);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void Update(UpdateType type);

    // Tweens the value behind `getter` and `setter` to `end` over `duration` seconds (float, double, int, 2D,
    // 3D and 4D vectors (colours too), quaternions). Give it a target with `SetTarget` or `SetLink` when the
    // value lives in an object that can go away; a shortcut for a property of an engine object is this call
    // with the property's getter and setter and the object as target (see TransformTweens.h).
    template <class T>
    TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                   std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                   double duration) {
        return Add(std::make_shared<detail::ValueTweener<T>>(m_Log, std::move(getter), std::move(setter), end,
                                                             duration));
    }
    // Tweens a rotation by Euler angles in degrees, in the given mode.
    TweenHandle Rotate(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                       const glm::vec3& endAngles, double duration, RotateMode mode);
    SequenceHandle Sequence();
    // Calls `callback` once after `delaySeconds`, in real time unless `ignoreTimeScale` is false.
    TweenHandle DelayedCall(double delaySeconds, std::function<void()> callback, bool ignoreTimeScale = true);

    // Each returns how many tweens it killed; `complete` sends each to its end first. They act on tweens of
    // their own, not on tweens inside a sequence.
    int Kill(TweenId id, bool complete = false);
    int KillTarget(const Object& target, bool complete = false);
    int KillAll(bool complete = false, std::span<const TweenId> except = {});

    // A tween of its own with this id is alive (and playing, when asked).
    bool IsTweening(TweenId id, bool alsoPlaying = false) const;
    // Live tweens of their own (a sequence counts once, with what it holds).
    int ActiveCount() const;

private:
    using CorePointer = std::shared_ptr<detail::TweenCore>;

    TweenHandle Add(CorePointer tween);
    template <class Match>
    int KillMatching(const Match& match, bool complete);
    void AdoptNewTweens();

    const Time& m_Time;
    Logger& m_Log;
    std::vector<CorePointer> m_Tweens;
    // Made since the last update began; they join the others after it, so an update never changes its list.
    std::vector<CorePointer> m_NewTweens;
    bool m_Updating = false;
};

}  // namespace engine
