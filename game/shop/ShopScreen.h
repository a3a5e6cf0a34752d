#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ItemCell;
class ItemCellDetail;

// The pawn shop's screen: a grid listing the items loaded at the last entry into a vehicle (cell i shows
// stock entry i), and a detail panel to sell them one by one.
class ShopScreen : public engine::Component {
public:
    engine::Ref<ItemCellDetail> cellDetail;
    // The grid's cells in display order; at most this many items are listed.
    std::vector<engine::Ref<ItemCell>> itemCell;
    // The sale so far against what the unit cost; empty before any unit was won.
    engine::Ref<engine::ui::Text> summaryTxt;

    // Fills the grid from the stock; run whenever the screen is shown.
    void InitScreen();
    // Shows the first item in the detail panel, when there is one.
    void ShowDetail();
    // Sells the cell's item: it leaves the stock and is destroyed; the cell moves to the end and hides.
    void SellItem(ItemCell& itemCellDetail);
    // The close button.
    void CloseScreen();
    // Shows the summary of the sale; when the last item is gone the unit's account is settled.
    void ShowSummary();

protected:
    void OnEnable() override;
};
