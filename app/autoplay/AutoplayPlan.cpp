#include "app/autoplay/AutoplayPlan.h"

#include "app/autoplay/steps/AuctionResultStep.h"
#include "app/autoplay/steps/BidStep.h"
#include "app/autoplay/steps/OpenCatalogueStep.h"
#include "app/autoplay/steps/SignInStep.h"
#include "app/autoplay/steps/StartAuctionStep.h"
#include "app/autoplay/steps/StartGameStep.h"
#include "app/autoplay/steps/WalkToSiteStep.h"

namespace app::autoplay {

std::vector<std::unique_ptr<AutoplayStep>> WinAnAuctionPlan() {
    std::vector<std::unique_ptr<AutoplayStep>> steps;
    steps.push_back(std::make_unique<StartGameStep>());
    steps.push_back(std::make_unique<OpenCatalogueStep>());
    steps.push_back(std::make_unique<SignInStep>());
    steps.push_back(std::make_unique<WalkToSiteStep>());
    steps.push_back(std::make_unique<StartAuctionStep>());
    steps.push_back(std::make_unique<BidStep>());
    steps.push_back(std::make_unique<AuctionResultStep>());
    return steps;
}

}  // namespace app::autoplay
