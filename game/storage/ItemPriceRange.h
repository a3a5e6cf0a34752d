#pragma once

#include "game/storage/ItemDetails.h"

// The coins an item of a type may fetch: a price is drawn from minInclusive up to, not including,
// maxExclusive.
struct ItemPriceRange {
    int minInclusive;
    int maxExclusive;
};

constexpr ItemPriceRange PriceRangeOf(ItemDetails::ItemType type) {
    switch (type) {
        case ItemDetails::ItemType::Junk:
            return {5, 25};
        case ItemDetails::ItemType::Common:
            return {10, 50};
        case ItemDetails::ItemType::Uncommon:
            return {50, 150};
        case ItemDetails::ItemType::Rare:
            return {150, 400};
        case ItemDetails::ItemType::Epic:
            return {400, 600};
    }
    return {0, 0};
}
