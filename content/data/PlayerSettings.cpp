/*
 * Reads the starting grant into a local copy and writes it to the player only once parsing and the
 * check have passed. An error at any step is returned and leaves the player untouched.
 */
#include "content/data/PlayerSettings.h"

#include "engine/json/JsonUtility.h"
#include "engine/resources/Resources.h"
#include "game/common/PlayerManager.h"

namespace content {

DataErrors ApplyPlayerSettings(const engine::Resources& resources, PlayerManager& player) {
    return ApplyDataFile(resources, PlayerSettings::kFile,
                         [&player](std::string_view text) { return ApplyPlayerSettingsText(text, player); });
}

DataErrors ApplyPlayerSettingsText(std::string_view text, PlayerManager& player, std::string_view file) {
    DataErrors errors;
    const std::optional<nlohmann::json> json = ParseDataObject(text, file, errors);
    if (!json) return errors;
    // Starts from the player's own amount, so a file without the key writes back the same value.
    PlayerSettings read{player.amountMoney};
    if (const engine::JsonResult result = engine::FromJsonOverwrite(*json, read); !result) {
        errors.push_back(std::string(file) + ": " + result.Error());
    } else if (read.amountMoney < 0) {
        // Zero passes this check: 0 is taken as a grant, -1 is reported.
        errors.push_back(std::string(file) + ": amountMoney: must not be negative");
    } else {
        player.amountMoney = read.amountMoney;
    }
    return errors;
}

}  // namespace content
