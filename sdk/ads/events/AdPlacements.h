#pragma once

#include <string_view>

namespace VelmoraSDKSlim {

// Placement names the game's ad requests carry; analytics reports them with every outcome.
struct AdPlacements {
    static constexpr std::string_view None = "None";
    static constexpr std::string_view LevelCompletedClaimRV = "LevelCompleted_ClaimRV";
    static constexpr std::string_view LevelFailedReviveRV = "LevelFailedRevive_ReviveRV";
    static constexpr std::string_view Debug = "Debug";
    static constexpr std::string_view TestPlacement = "TestPlacement";
};

}  // namespace VelmoraSDKSlim
