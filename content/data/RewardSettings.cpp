/*
 * Loads the coin reward for a watched video and works out what is paid in the end. The file is
 * read into a copy that replaces the caller's settings only after parsing and the range check
 * succeed. The floor set by the cheapest opening price is applied separately, when the payout is
 * asked for, and does not change the stored settings.
 */
#include "content/data/RewardSettings.h"

#include <algorithm>

#include "engine/json/JsonUtility.h"
#include "engine/resources/Resources.h"

namespace content {

DataErrors ReadRewardSettings(const engine::Resources& resources, RewardSettings& settings) {
    return ApplyDataFile(resources, RewardSettings::kFile, [&settings](std::string_view text) {
        return ReadRewardSettingsText(text, settings);
    });
}

DataErrors ReadRewardSettingsText(std::string_view text, RewardSettings& settings, std::string_view file) {
    DataErrors errors;
    const std::optional<nlohmann::json> json = ParseDataObject(text, file, errors);
    if (!json) return errors;
    // Copying the current settings keeps their value for a key the file leaves out.
    RewardSettings read = settings;
    if (const engine::JsonResult result = engine::FromJsonOverwrite(*json, read); !result) {
        errors.push_back(std::string(file) + ": " + result.Error());
    } else if (read.rewardedVideoCoins < 1 || read.rewardedVideoCoins > RewardSettings::kLargestReward) {
        errors.push_back(std::string(file) + ": rewardedVideoCoins: must be 1 to " +
                         std::to_string(RewardSettings::kLargestReward) + " coins");
    } else {
        settings = read;
    }
    return errors;
}

int RewardedVideoCoins(const RewardSettings& settings, int cheapestOpeningPrice) {
    // With a reward of 200, a cheapest opening of 350 pays 350 and one of 150 pays 200.
    return std::max(settings.rewardedVideoCoins, cheapestOpeningPrice);
}

}  // namespace content
