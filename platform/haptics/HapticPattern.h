#pragma once

#include "engine/reflect/EnumNames.h"

namespace platform {

// The seven patterns the haptics client can play, by value.
enum class HapticPattern {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6
};

}  // namespace platform

LOCKUP_ENUM_NAMES(platform::HapticPattern, Selection, Success, Warning, Failure, LightImpact, MediumImpact,
                  HeavyImpact);
