/*
 * Lists the bot's steps in playing order and hands their ownership to the caller. The bot goes
 * through the list once by index and moves on only when a step reports done, so each entry starts
 * from where the one before it left the game.
 */
#include "app/autoplay/AutoplayPlan.h"

#include "app/autoplay/steps/AuctionResultStep.h"
#include "app/autoplay/steps/BidStep.h"
#include "app/autoplay/steps/CarryItemsStep.h"
#include "app/autoplay/steps/DriveStep.h"
#include "app/autoplay/steps/EarnCoinsStep.h"
#include "app/autoplay/steps/FinishTutorialStep.h"
#include "app/autoplay/steps/OpenCatalogueStep.h"
#include "app/autoplay/steps/ShopSteps.h"
#include "app/autoplay/steps/SignInStep.h"
#include "app/autoplay/steps/StartAuctionStep.h"
#include "app/autoplay/steps/StartGameStep.h"
#include "app/autoplay/steps/VehicleSteps.h"
#include "app/autoplay/steps/WalkToSiteStep.h"

namespace app::autoplay {

std::vector<std::unique_ptr<AutoplayStep>> WinAndSellPlan() {
    std::vector<std::unique_ptr<AutoplayStep>> steps;
    steps.push_back(std::make_unique<StartGameStep>());
    steps.push_back(std::make_unique<OpenCatalogueStep>());
    steps.push_back(std::make_unique<EarnCoinsStep>());
    steps.push_back(std::make_unique<SignInStep>());
    steps.push_back(std::make_unique<WalkToSiteStep>());
    steps.push_back(std::make_unique<StartAuctionStep>());
    steps.push_back(std::make_unique<BidStep>());
    steps.push_back(std::make_unique<AuctionResultStep>());
    // The list has no branch for a lost auction: from here on the steps still get their turn, and
    // each has to report done by itself, or its time limit fails the run.
    steps.push_back(std::make_unique<WalkToPickupStep>());
    steps.push_back(std::make_unique<EnterVehicleStep>());
    // One step type drives both legs, told apart by the destination: the won unit here, the shop
    // further down.
    steps.push_back(std::make_unique<DriveStep>(DriveStep::kWonUnit));
    steps.push_back(std::make_unique<LeaveVehicleStep>());
    steps.push_back(std::make_unique<CarryItemsStep>());
    // A new object, not the earlier one again, so whatever a step keeps for itself starts fresh.
    steps.push_back(std::make_unique<EnterVehicleStep>());
    steps.push_back(std::make_unique<DriveStep>(WalkToShopStep::kShop));
    steps.push_back(std::make_unique<LeaveVehicleStep>());
    steps.push_back(std::make_unique<WalkToShopStep>());
    steps.push_back(std::make_unique<SellItemsStep>());
    steps.push_back(std::make_unique<FinishTutorialStep>());
    return steps;
}

}  // namespace app::autoplay
