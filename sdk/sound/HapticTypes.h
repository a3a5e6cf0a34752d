/*
 * Numbers the haptic patterns a caller can ask for and registers their names, so a new enumerator
 * belongs in both lists.
 */
#pragma once

#include "engine/reflect/EnumNames.h"

namespace VelmoraSDKSlim {

enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6
};

}  // namespace VelmoraSDKSlim

LOCKUP_ENUM_NAMES(VelmoraSDKSlim::HapticTypes, Selection, Success, Warning, Failure, LightImpact,
                  MediumImpact, HeavyImpact);
