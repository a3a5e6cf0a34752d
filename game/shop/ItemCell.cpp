/*
 * Ties a grid cell to a stock item and hands itself to the detail panel, which it reaches through
 * the ShopScreen above it.
 */
#include "game/shop/ItemCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "game/shop/ItemCellDetail.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/Collectable.h"

void ItemCell::Init(Collectable& collectable_) {
    collectable = &collectable_;
    m_ShownIcon = collectable_.itemDetails.icon;
    if (engine::ui::RawImage* image = icon.Get()) image->SetTexture(m_ShownIcon.get());
}

void ItemCell::SelectCell() {
    ShopScreen* screen = gameObject().GetComponentInParent<ShopScreen>(true);
    ItemCellDetail* detail = screen != nullptr ? screen->cellDetail.Get() : nullptr;
    // A sold item's cell has an empty reference, so pressing it leaves the panel as it was.
    if (detail == nullptr || !collectable) return;
    detail->SetDetail(*this);
}
