#pragma once

// What the tutorial's task steps watch in the game, read from the game's own single instances.
namespace guide_checks {

// The auction site's start screen is up: the player reached the site they signed in to.
bool AuctionStartScreenShown();
bool AuctionInProgress();
// The last auction ended as a win.
bool AuctionWon();
bool CatalogueShown();
// The driving controls are up: the player sits in a vehicle.
bool DrivingControlsShown();
bool ShopScreenShown();
// The vehicle's load, as gathered when it was last entered, holds at least one item.
bool ItemsLoaded();
int Coins();

}  // namespace guide_checks
