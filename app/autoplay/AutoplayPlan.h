#pragma once

#include <memory>
#include <vector>

#include "app/autoplay/AutoplayStep.h"

namespace app::autoplay {

// The bot's play from the welcome screen to a won auction: start the game, open the catalogue, sign in to
// the cheapest affordable auction, walk to its site, start the bidding, bid, and note the result. After a
// win it walks to the parked pickup, drives it along the streets to the site, carries the unit's items into
// its bed, gets back in (the pickup gathers its load), drives to the pawn shop, walks in and sells
// everything, then reads the tutorial's closing panel. After a loss those steps pass straight through.
std::vector<std::unique_ptr<AutoplayStep>> WinAndSellPlan();

}  // namespace app::autoplay
