#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AuctionPoint;

// Lists the auction sites of the town (scene data).
class AuctionPlace : public engine::Component {
public:
    std::vector<engine::Ref<AuctionPoint>> auctionPoint;
};
