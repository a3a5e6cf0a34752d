#pragma once

#include "engine/reflect/EnumNames.h"

namespace VelmoraSDKSlim {

// Where the current level stands; only the game manager's level flow changes it.
enum class eGameState {
    Idle = 0,
    Playing = 1,
    Paused = 2,
    // Lost, with a continue still on offer.
    GamePreOver = 3,
    GameOver = 4,
    Finished = 5,
    IsReloading = 6,
};

}  // namespace VelmoraSDKSlim

LOCKUP_ENUM_NAMES(VelmoraSDKSlim::eGameState, Idle, Playing, Paused, GamePreOver, GameOver, Finished,
                  IsReloading);
