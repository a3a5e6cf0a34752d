#pragma once

#include <optional>

// What the tutorial's task steps watch in the game, read from the game's own single instances.
namespace guide_checks {

// The player reached the site they signed in to: its start screen is up, or they are already past it (the
// bidding screen is up or the auction was won). The start screen alone can be gone between two checks.
bool AuctionSiteReached();
bool AuctionInProgress();
// The last auction ended as a win.
bool AuctionWon();
bool CatalogueShown();
// The driving controls are up: the player sits in a vehicle.
bool DrivingControlsShown();
bool ShopScreenShown();
// The vehicle's load, as gathered when it was last entered, holds at least one item.
bool ItemsLoaded();
// How far the parked pickup's load bed stands from the goods of a won unit still to be sold, on the level.
// Nothing while no pickup stands parked (the player is at the wheel) or no won goods wait.
std::optional<float> ParkedPickupToWonGoods();
// A pickup whose load bed stands this near the won goods is parked by the unit: a pickup stopped in either
// lane in front of a site has its bed 18 to 25 m from the middle of the unit; the car park is more than 40 m
// from every unit.
inline constexpr float kParkedByTheUnitMetres = 25.0f;
int Coins();

}  // namespace guide_checks
