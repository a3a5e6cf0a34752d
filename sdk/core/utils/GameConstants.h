#pragma once

#include <string_view>

namespace VelmoraSDKSlim {

// Object tags and names the game compares against.
class GameConstants {
public:
    static constexpr std::string_view inner = "inner";
    static constexpr std::string_view Gold = "Gold";
    static constexpr std::string_view WaterDrop = "Water";
    static constexpr std::string_view Lava = "Lava";
    static constexpr std::string_view Stone = "Stone";
    static constexpr std::string_view Player = "Player";
};

}  // namespace VelmoraSDKSlim
