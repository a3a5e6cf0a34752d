#pragma once

#include "engine/reflect/EnumNames.h"

namespace VelmoraSDKSlim {

// The moment in a level at which a rating request is made.
enum class ePopupMode : int { LevelLoad = 1, LevelComplete = 2 };

}  // namespace VelmoraSDKSlim

LOCKUP_ENUM_NAMES(VelmoraSDKSlim::ePopupMode, LevelLoad, LevelComplete);
