#pragma once

#include <string_view>

#include "content/data/DataFile.h"

namespace engine {
class Resources;
}

namespace content {

// assets/game/rewards.json: the coins a rewarded video pays, at the HUD's video button and in the cash
// popup.
struct RewardSettings {
    static constexpr const char* kFile = "game/rewards.json";
    static constexpr int kLargestReward = 1'000'000;

    int rewardedVideoCoins = 200;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("rewardedVideoCoins", rewardedVideoCoins);
    }
};

// Reads the file into `settings`; a reward outside 1 to kLargestReward, or a file that cannot be read, is
// reported and `settings` keeps its value.
DataErrors ReadRewardSettings(const engine::Resources& resources, RewardSettings& settings);
DataErrors ReadRewardSettingsText(std::string_view text, RewardSettings& settings,
                                  std::string_view file = RewardSettings::kFile);

// What one watched video pays: the configured reward, raised to the cheapest opening price when it is
// lower, so that a player with no coins left always gets back into an auction with one video.
int RewardedVideoCoins(const RewardSettings& settings, int cheapestOpeningPrice);

}  // namespace content
