#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Collectable;

// The contents of a storage unit: the root of a contents template, listing its items in order.
class StorageItemPack : public engine::Component {
public:
    std::vector<engine::Ref<Collectable>> collectable;
    // The sum of the items' prices.
    int totalPrice = 0;

    // Sets every item active (true) or at rest (false), and draws its price anew.
    void StorageItemsState(bool state);
    // Draws the item's price from the range of its type.
    void SetPrice(Collectable& collectable_);
    int GetTotalPrice();
    // Authoring: lists the children's items in order and prices them; meant for an empty list.
    void GetReff();

protected:
    void Start() override;
};
