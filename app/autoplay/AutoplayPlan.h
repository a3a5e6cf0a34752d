#pragma once

#include <memory>
#include <vector>

#include "app/autoplay/AutoplayStep.h"

namespace app::autoplay {

// The bot's play from the welcome screen to a won auction: start the game, open the catalogue, sign in to
// the cheapest affordable auction, walk to its site, start the bidding, bid, and note the result. Later
// stages of the game (loading the truck, selling) are further steps appended here.
std::vector<std::unique_ptr<AutoplayStep>> WinAnAuctionPlan();

}  // namespace app::autoplay
