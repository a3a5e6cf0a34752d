#pragma once

#include "engine/reflect/EnumNames.h"

namespace VelmoraSDKSlim {

// The kinds of pooled objects; a pool's holder and its objects are named after the kind.
enum class ePoolType { CoinUI = 0, Enenmy = 1 };

}  // namespace VelmoraSDKSlim

LOCKUP_ENUM_NAMES(VelmoraSDKSlim::ePoolType, CoinUI, Enenmy);
