/*
 * Draws prices for a pack's items and sums them, skipping references that have gone empty. The
 * prices live in the items; `totalPrice` is a cached sum, only as fresh as the last GetTotalPrice
 * or GetReff.
 */
#include "game/storage/StorageItemPack.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "game/storage/Collectable.h"
#include "game/storage/ItemPriceRange.h"

void StorageItemPack::Start() {
    GetTotalPrice();
}

// Redraws prices without updating `totalPrice`, so a caller that needs the sum must call
// GetTotalPrice afterwards.
void StorageItemPack::StorageItemsState(bool state) {
    for (const engine::Ref<Collectable>& item : collectable) {
        if (Collectable* live = item.Get()) {
            live->ObjectStatus(state);
            SetPrice(*live);
        }
    }
}

void StorageItemPack::SetPrice(Collectable& collectable_) {
    const ItemPriceRange range = PriceRangeOf(collectable_.itemDetails.itemType);
    // The upper bound is exclusive: a Junk item, with range {5, 25}, costs 5 to 24.
    collectable_.itemDetails.itemPrice =
        engine::Engine::Get().random().Range(range.minInclusive, range.maxExclusive);
}

int StorageItemPack::GetTotalPrice() {
    totalPrice = 0;
    for (const engine::Ref<Collectable>& item : collectable) {
        if (const Collectable* live = item.Get()) totalPrice += live->itemDetails.itemPrice;
    }
    return totalPrice;
}

void StorageItemPack::GetReff() {
    totalPrice = 0;
    for (engine::Transform* child : transform().Children()) {
        Collectable* item = child->gameObject().GetComponent<Collectable>();
        if (item == nullptr) continue;
        collectable.emplace_back(item);
        SetPrice(*item);
        totalPrice += item->itemDetails.itemPrice;
    }
}
