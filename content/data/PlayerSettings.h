#pragma once

#include <string_view>

#include "content/data/DataFile.h"

namespace engine {
class Resources;
}

class PlayerManager;

namespace content {

// assets/game/player.json: the coins of the one-time starting grant.
struct PlayerSettings {
    static constexpr const char* kFile = "game/player.json";
    // Far beyond any sensible grant, and far below what a coin count holds.
    static constexpr int kLargestGrant = 1'000'000;

    int amountMoney = 0;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("amountMoney", amountMoney);
    }
};

// Sets the player's `amountMoney` from the file and marks it known. A grant outside 0 to kLargestGrant or a
// file that cannot be read is reported, and the player keeps its own value, still unknown.
DataErrors ApplyPlayerSettings(const engine::Resources& resources, PlayerManager& player);
// `file` only names the source in error messages.
DataErrors ApplyPlayerSettingsText(std::string_view text, PlayerManager& player,
                                   std::string_view file = PlayerSettings::kFile);

}  // namespace content
