#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class ItemCell;

// The shop's detail panel: the name, price and quality of one item, with the button that sells it.
class ItemCellDetail : public engine::Component {
public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> price;
    engine::Ref<engine::ui::Text> quality;
    // The cell shown.
    engine::Ref<ItemCell> itemCell;
    // The price credited when the shown item is sold.
    int sellAmount = 0;

    // Shows the panel with the cell's item.
    void SetDetail(ItemCell& itemCell_);
    // The sell button.
    void SellItem();
};
