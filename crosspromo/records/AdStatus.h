#pragma once

#include "engine/reflect/EnumNames.h"

namespace kiv {

// Where an ad record's downloads stand.
enum class AdStatus : int {
    None = 1,
    FailedToLoad = 2,
    Loaded = 4,
    Loading = 8,
};

}  // namespace kiv

LOCKUP_ENUM_NAMES(kiv::AdStatus, None, FailedToLoad, Loaded, Loading);
