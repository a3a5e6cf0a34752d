#pragma once

#include "engine/reflect/EnumNames.h"

namespace kiv {

// The kinds of creative. The member names are also folder and file names on the server and the device.
enum class CreativeType : int {
    IconS = 1,
    IconM = 2,
    VideoNative = 8,
    VideoMoreGames = 16,
    VideoInterstitial = 32,
};

}  // namespace kiv

LOCKUP_ENUM_NAMES(kiv::CreativeType, IconS, IconM, VideoNative, VideoMoreGames, VideoInterstitial);
