/*
 * Supplies the conditions that the polling base class tests, most of them a single game check.
 * Some steps also act at their start or on completion, which falls before the guide moves on.
 */
#include "game/guide/tasks/PolledTaskSteps.h"

#include "engine/core/GameObject.h"
#include "game/common/PopupManager.h"
#include "game/guide/tasks/GameStateChecks.h"
#include "game/guide/tasks/TaskUI.h"

bool ReachAuctionPoint::IsComplete() const {
    return guide_checks::AuctionSiteReached();
}

void ReachAuctionPoint::OnCompleted() {
    gameObject().SetActive(false);
}

bool SignInAuction::IsComplete() const {
    return guide_checks::AuctionInProgress();
}

bool WinAuction::IsComplete() const {
    return guide_checks::AuctionWon();
}

bool PackItemsOnCar::IsComplete() const {
    return guide_checks::ItemsLoaded();
}

void PackItemsOnCar::OnCompleted() {
    // Opening a list leaves this index at -1, where CompleteTask hides nothing; from 0 its next
    // call hides the first slot.
    if (TaskUI* list = PopupManager::Instance().taskUI.Get()) list->currentTask = 0;
}

bool EnterCar::IsComplete() const {
    return guide_checks::DrivingControlsShown();
}

bool ParkAtWonUnit::IsComplete() const {
    // Driving past the unit must not finish the step; the player has to get out first.
    if (guide_checks::DrivingControlsShown()) return false;
    const std::optional<float> distance = guide_checks::ParkedPickupToWonGoods();
    // The limit itself counts: at the default, 25.0 m passes and 25.1 m does not, and no distance
    // keeps the step waiting.
    return distance && *distance <= distanceValue;
}

bool GoToLocalPawnShop::IsComplete() const {
    return guide_checks::ShopScreenShown();
}

void SellItemsOnPawnShop::OnFirstFrame() {
    ListedTaskStep::OnFirstFrame();
    // Read before polling begins, as the balance that later checks compare with.
    coin = guide_checks::Coins();
    m_CoinRead = true;
}

bool SellItemsOnPawnShop::IsComplete() const {
    // IsComplete can be asked before the step has started, when coin is still 0 and any balance
    // would look like a change.
    return m_CoinRead && guide_checks::Coins() != coin;
}
