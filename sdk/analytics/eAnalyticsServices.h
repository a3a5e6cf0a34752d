#pragma once

#include "engine/reflect/EnumNames.h"

namespace VelmoraSDKSlim {

// The analytics services a build reports to, as flags.
enum class eAnalyticsServices : int {
    GoogleAnalytics = 4,
    Firebase = 8,
    GameAnalytics = 16,
    Facebook = 32,
    ALL = 60
};

constexpr bool HasService(eAnalyticsServices set, eAnalyticsServices service) {
    return (static_cast<int>(set) & static_cast<int>(service)) == static_cast<int>(service);
}

}  // namespace VelmoraSDKSlim

LOCKUP_ENUM_NAMES(VelmoraSDKSlim::eAnalyticsServices, GoogleAnalytics, Firebase, GameAnalytics, Facebook,
                  ALL);
