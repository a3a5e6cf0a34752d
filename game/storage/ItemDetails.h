#pragma once

#include <memory>
#include <string>

#include "engine/reflect/EnumNames.h"

namespace engine {
class Texture;
}

// The description of one item: what the item panel and the shop show, and its price in coins.
struct ItemDetails {
    enum class ItemType { Junk = 0, Common = 1, Rare = 2, Epic = 3, Uncommon = 4 };
    enum class ItemCategory {
        Sports = 0,
        Fashon = 1,
        Hardware = 2,
        Tool = 3,
        Electronics = 4,
        Furniture = 5,
        Construction = 6
    };
    enum class ItemQuality { Unknown = 0, New = 1, Good = 2, Old = 3, Broken = 4 };

    // Shown in the shop's grid.
    std::shared_ptr<engine::Texture> icon;
    std::string itemName;
    ItemType itemType = ItemType::Junk;
    int itemPrice = 0;
    ItemCategory itemCategory = ItemCategory::Sports;
    ItemQuality itemQuality = ItemQuality::Unknown;
    // Only changes which hints the item panel shows.
    bool instantSell = false;
};

LOCKUP_ENUM_NAMES(ItemDetails::ItemType, Junk, Common, Rare, Epic, Uncommon);
LOCKUP_ENUM_NAMES(ItemDetails::ItemCategory, Sports, Fashon, Hardware, Tool, Electronics, Furniture,
                  Construction);
LOCKUP_ENUM_NAMES(ItemDetails::ItemQuality, Unknown, New, Good, Old, Broken);
