#pragma once

#include "engine/reflect/EnumNames.h"

namespace VelmoraSDKSlim::Debugging {

// The level-flow steps the debug game loop can drive.
enum class eGameLoopDebugType {
    Complete = 0,
    FailedWithRevive = 1,
    Failed = 2,
    PrevLevel = 3,
    NextLevel = 4,
    ResetLevel = 5,
    ResetGame = 6,
};

}  // namespace VelmoraSDKSlim::Debugging

LOCKUP_ENUM_NAMES(VelmoraSDKSlim::Debugging::eGameLoopDebugType, Complete, FailedWithRevive, Failed,
                  PrevLevel, NextLevel, ResetLevel, ResetGame);
