/*
 * Lists the stock in the grid and removes items as they are sold. Showing the screen runs
 * InitScreen, which binds cells to items and opens the first one in the detail panel. The panel's
 * sell button comes back through SellItem, which updates stock and cells together and then moves
 * the panel on.
 */
#include "game/shop/ShopScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/common/PlayerManager.h"
#include "game/shop/ItemCell.h"
#include "game/shop/ItemCellDetail.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"

namespace {

const DataManager::CollectableList& Stock() {
    // Static, because the function returns a reference that must outlive the call when there is no
    // list.
    static const DataManager::CollectableList kNoStock;
    const auto& stock = DataManager::Instance().collectables;
    return stock ? *stock : kNoStock;
}

}  // namespace

void ShopScreen::OnEnable() {
    InitScreen();
}

void ShopScreen::InitScreen() {
    const DataManager::CollectableList& stock = Stock();
    for (std::size_t i = 0; i < itemCell.size(); ++i) {
        ItemCell* cell = itemCell[i].Get();
        if (cell == nullptr) continue;
        // Cells beyond the end of the stock get no item and are hidden; items beyond the last cell
        // are not listed.
        Collectable* item = i < stock.size() ? stock[i].Get() : nullptr;
        if (item != nullptr) cell->Init(*item);
        cell->gameObject().SetActive(item != nullptr);
    }
    ShowDetail();
}

void ShopScreen::ShowDetail() {
    ItemCellDetail* detail = cellDetail.Get();
    if (detail == nullptr) return;
    ItemCell* first = itemCell.empty() ? nullptr : itemCell.front().Get();
    // With nothing left to sell the panel stays out of the way.
    if (Stock().empty() || first == nullptr || !first->collectable) {
        detail->gameObject().SetActive(false);
        return;
    }
    detail->SetDetail(*first);
}

void ShopScreen::SellItem(ItemCell& itemCellDetail) {
    if (Collectable* item = itemCellDetail.collectable.Get())
        DataManager::Instance().RemoveCollectable(*item);
    // Emptied at once, so ShowDetail below passes over this cell even when it is the only one and
    // still in front.
    itemCellDetail.collectable.Reset();

    // The cell goes to the end, so cell i keeps showing stock entry i.
    const auto sold = std::find(itemCell.begin(), itemCell.end(), engine::Ref<ItemCell>(&itemCellDetail));
    // Selling B from A B C D leaves A C D B, matching a stock of a, c, d.
    if (sold != itemCell.end()) std::rotate(sold, sold + 1, itemCell.end());
    itemCellDetail.transform().SetAsLastSibling();
    itemCellDetail.gameObject().SetActive(false);
    ShowDetail();
}

void ShopScreen::CloseScreen() {
    gameObject().SetActive(false);
    PlayerManager::Instance().PlayerStatus(true);
}
