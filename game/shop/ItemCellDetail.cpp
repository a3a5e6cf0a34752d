/*
 * Fills the detail panel from a cell and sells what it shows. SetDetail remembers the cell and its
 * price; SellItem passes that cell to the ShopScreen, which removes the item, and then credits the
 * coins.
 */
#include "game/shop/ItemCellDetail.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shop/ItemCell.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/Collectable.h"
#include "sdk/core/storage/StorageManager.h"

void ItemCellDetail::SetDetail(ItemCell& itemCell_) {
    Collectable* item = itemCell_.collectable.Get();
    if (item == nullptr) return;
    gameObject().SetActive(true);
    itemCell = &itemCell_;
    const ItemDetails& details = item->itemDetails;
    if (engine::ui::Text* text = title.Get()) text->SetText(details.itemName);
    if (engine::ui::Text* text = price.Get()) text->SetText("$" + std::to_string(details.itemPrice));
    if (engine::ui::Text* text = quality.Get())
        text->SetText(std::string(engine::EnumName(details.itemQuality)));
    sellAmount = details.itemPrice;
}

void ItemCellDetail::SellItem() {
    ItemCell* cell = itemCell.Get();
    // Only an item still in stock is paid for: a sold one is gone, so a second press credits nothing.
    if (cell == nullptr || !cell->collectable) return;
    // Copied first, because the screen's SellItem may call SetDetail for the next item and
    // overwrite `sellAmount`.
    const int amount = sellAmount;
    // Hidden before the sale, since the screen shows the panel again when an item is left; hiding
    // it afterwards would hide that next item.
    gameObject().SetActive(false);
    if (ShopScreen* screen = gameObject().GetComponentInParent<ShopScreen>(true)) screen->SellItem(*cell);
    VelmoraSDKSlim::StorageManager::Instance().CreditCoins(amount);
}
