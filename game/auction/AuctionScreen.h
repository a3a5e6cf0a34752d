#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AuctionPanel;

// The auction catalogue: row i shows catalogue entry i each time the screen opens.
class AuctionScreen : public engine::Component {
public:
    // At least as many rows as the catalogue has entries.
    std::vector<engine::Ref<AuctionPanel>> auctionPanels;

    void Init();

protected:
    void OnEnable() override;
};
