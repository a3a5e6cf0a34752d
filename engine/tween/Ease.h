#pragma once

#include "engine/reflect/EnumNames.h"

namespace engine {

// The named easing curves. The numbers are those that settings files store for an easing.
enum class Ease {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A value tween eases out quadratically unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of a pass at `fraction` (0 at the start, 1 at the end). Every curve gives exactly 0 and
// 1 at the ends; Back and Elastic overshoot in between.
double EvaluateEase(Ease ease, double fraction);

}  // namespace engine

LOCKUP_ENUM_NAMES(engine::Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                  OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
                  OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack,
                  OutBack, InOutBack, InBounce, OutBounce, InOutBounce);
