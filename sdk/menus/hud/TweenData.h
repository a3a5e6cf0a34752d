#pragma once

#include "engine/tween/Ease.h"

namespace VelmoraSDKSlim::Animation {

// How one tween of a settings-driven animation plays.
struct TweenData {
    float Duration = 0.0f;  // seconds
    engine::Ease Ease = engine::Ease::Linear;
    // Passes of the tween; the coin flight plays once whatever it says.
    int LoopCount = 0;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("Duration", Duration);
        visitor("Ease", Ease);
        visitor("LoopCount", LoopCount);
    }
};

}  // namespace VelmoraSDKSlim::Animation
