/*
 * Connects the live auction screens to the auction site in both directions. The site's static
 * events arrive in small handlers, which act only if this object is the one the popup manager
 * names. AuctionStart stores the site of the current auction in auctionPoint, and the bidding
 * methods then work on that site. After a bid by either side or a change of the raise, ShowBidding
 * redraws the leader line, the coins and the bid button from the site's state.
 */
#include "game/auction/AuctionUi.h"

#include <algorithm>
#include <string>

#include "engine/loop/Engine.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/NPC.h"
#include "game/common/CoinText.h"
#include "game/common/PopupManager.h"
#include "sdk/core/storage/StorageManager.h"

namespace {

constexpr glm::vec4 kLeadColor{0.36f, 0.86f, 0.45f, 1.0f};
constexpr glm::vec4 kOutbidColor{1.0f, 0.42f, 0.36f, 1.0f};

// Scene references may be left unassigned; such a screen is skipped.
void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void AuctionUi::Awake() {
    AuctionPoint::OnArrival += engine::Bind(this, &AuctionUi::ShowStartScreen);
    AuctionPoint::OnPriceChanged += engine::Bind(this, &AuctionUi::ShowPrice);
    AuctionPoint::OnComputerBid += engine::Bind(this, &AuctionUi::ComputerBid);
    AuctionPoint::OnCountdown += engine::Bind(this, &AuctionUi::ShowCountdown);
    AuctionPoint::OnPlayerWon += engine::Bind(this, &AuctionUi::PlayerWon);
    AuctionPoint::OnPlayerLost += engine::Bind(this, &AuctionUi::PlayerLost);
    AuctionPoint::OnClosing += engine::Bind(this, &AuctionUi::SiteClosing);
}

// The events are static and outlive this component, so a handler left in place would be called on
// a destroyed object. The list must mirror the one in Awake.
void AuctionUi::OnDestroy() {
    AuctionPoint::OnArrival -= engine::Bind(this, &AuctionUi::ShowStartScreen);
    AuctionPoint::OnPriceChanged -= engine::Bind(this, &AuctionUi::ShowPrice);
    AuctionPoint::OnComputerBid -= engine::Bind(this, &AuctionUi::ComputerBid);
    AuctionPoint::OnCountdown -= engine::Bind(this, &AuctionUi::ShowCountdown);
    AuctionPoint::OnPlayerWon -= engine::Bind(this, &AuctionUi::PlayerWon);
    AuctionPoint::OnPlayerLost -= engine::Bind(this, &AuctionUi::PlayerLost);
    AuctionPoint::OnClosing -= engine::Bind(this, &AuctionUi::SiteClosing);
}

bool AuctionUi::AreTheShownScreens() const {
    return PopupManager::Instance().auctionUi.Get() == this;
}

void AuctionUi::ShowStartScreen() {
    if (AreTheShownScreens()) SetObjectActive(startScreen, true);
}

void AuctionUi::ShowPrice(int price) {
    if (AreTheShownScreens() && highestBidTxt) highestBidTxt->SetText(std::to_string(price));
}

void AuctionUi::ShowCountdown(float part) {
    if (AreTheShownScreens() && timerBid) timerBid->SetValue(part);
}

void AuctionUi::ComputerBid() {
    if (AreTheShownScreens()) ShowBidding();
}

void AuctionUi::PlayerWon() {
    if (AreTheShownScreens()) AuctionWin();
}

void AuctionUi::PlayerLost() {
    if (AreTheShownScreens()) AuctionLose();
}

void AuctionUi::SiteClosing() {
    if (AreTheShownScreens()) CloseScreen();
}

void AuctionUi::AuctionStart() {
    const std::optional<AuctionDetail>& current = AuctionManager::Instance().currAuctionDetail;
    // Without a site there is nothing to bid on; the start screen is still closed so that the
    // player is not left on it.
    if (!current || !current->auctionPoint) {
        engine::Engine::Get().log().Error("The auction start was pressed with no auction site in progress");
        SetObjectActive(startScreen, false);
        return;
    }
    SetObjectActive(startScreen, false);
    SetObjectActive(auctionScreen, true);
    // Stored before StartAuction, so that a bid event raised from inside that call already finds
    // the site in ShowBidding.
    auctionPoint = current->auctionPoint;
    auctionPoint->StartAuction();
    // The raise and the has-bid flag survive from the previous auction on these screens, so both
    // are reset here before ShowBidding reads them.
    amountInPlayerBid = 0;
    m_PlayerHasBid = false;
    if (playerBidTxt) playerBidTxt->SetText(CoinText(amountInPlayerBid));
    if (timerBid) timerBid->SetValue(1.0f);
    ShowBidding();
    // The countdown starts last, once the bar is full and the texts are set.
    auctionPoint->TimerStart();
}

void AuctionUi::AuctionNPC(int /*num*/) {
    // Only the time left is overwritten; the countdown sequence itself is started by TimerStart
    // and not from here.
    if (auctionPoint) auctionPoint->bidTime = AuctionPoint::kPlayerBidCountdown;
    if (timerBid) timerBid->SetValue(1.0f);
}

void AuctionUi::TimerStart() {
    if (auctionPoint) auctionPoint->TimerStart();
}

void AuctionUi::AddAmountPlayer(int amount) {
    // The total is clamped, not the step: 95 plus 10 gives 100, and 5 minus 10 gives 0.
    amountInPlayerBid = std::clamp(amountInPlayerBid + amount, kMinPlayerBid, kMaxPlayerBid);
    if (playerBidTxt) playerBidTxt->SetText(CoinText(amountInPlayerBid));
    ShowBidding();
}

// Places the chosen raise on the site. The early returns leave everything unchanged when no raise
// is chosen, no site is set, the player already leads, or the coins are below the standing price.
void AuctionUi::PutMoneyInAuction() {
    if (amountInPlayerBid <= 0 || !auctionPoint) return;
    // Raising against oneself only costs the player: the last bidder waits to be outbid.
    if (auctionPoint->PlayerLeads()) return;
    // Compared with the price before the raise is added; coins equal to that price are enough.
    if (VelmoraSDKSlim::StorageManager::Instance().CoinsAmount() < auctionPoint->currentAuctionPrice) return;
    auctionPoint->PlayerBid(amountInPlayerBid);
    m_PlayerHasBid = true;
    // OnPriceChanged covers the opening price and the computer raises, so the price after the
    // player's own bid is written here.
    if (highestBidTxt) highestBidTxt->SetText(std::to_string(auctionPoint->currentAuctionPrice));
    AuctionNPC(0);
    ShowBidding();
}

void AuctionUi::ShowBidding() {
    if (!auctionPoint) return;
    // Read once so that the text, its colour and the button agree. The leader line has four
    // outcomes: the player leads, the player was outbid after bidding, another bidder leads before
    // the player's first bid, or it is empty because nobody has bid.
    const bool leads = auctionPoint->PlayerLeads();
    if (leaderTxt) {
        // Before the first bid nobody leads.
        const char* otherLeads = m_PlayerHasBid ? kPlayerOutbid : kOtherLeads;
        leaderTxt->SetText(leads ? kPlayerLeads : (auctionPoint->currBidder ? otherLeads : ""));
        leaderTxt->SetColor(leads ? kLeadColor : kOutbidColor);
    }
    if (coinsTxt) {
        coinsTxt->SetText("Your coins " + CoinText(VelmoraSDKSlim::StorageManager::Instance().CoinsAmount()));
    }
    // With no raise chosen a press would bid nothing, so BID waits for one.
    if (bidButton) bidButton->SetInteractable(!leads && amountInPlayerBid > 0);
}

void AuctionUi::LeaveAuction() {
    CloseScreen();
    // The site comes from the manager and not from auctionPoint, because leaving from the start
    // screen happens before AuctionStart has stored this auction's site.
    const std::optional<AuctionDetail>& current = AuctionManager::Instance().currAuctionDetail;
    if (current && current->auctionPoint) current->auctionPoint->AuctionLeave();
}

void AuctionUi::AuctionWin() {
    winStatus = true;
    SetObjectActive(auctionScreen, false);
    // The text is written before the screen is shown, so an earlier result does not appear on it.
    if (auctionPoint && win_lose.winTxt) {
        win_lose.winTxt->SetText("SOLD to you for " + CoinText(auctionPoint->currentAuctionPrice));
    }
    SetObjectActive(winScreen, true);
}

void AuctionUi::AuctionLose() {
    winStatus = false;
    if (auctionPoint && win_lose.loseTxt) {
        // The player may have led at a price the coins no longer covered.
        const int price = auctionPoint->currentAuctionPrice;
        win_lose.loseTxt->SetText(auctionPoint->PlayerLeads()
                                      ? "You could not pay " + CoinText(price)
                                      : "Sold to another bidder for " + CoinText(price));
    }
    // The auction screen is left active here; CloseScreen switches it off together with the result
    // when the site closes.
    SetObjectActive(loseScreen, true);
}

// Switches off all four screens whichever is open, so it can be called at any stage and more than
// once.
void AuctionUi::CloseScreen() {
    SetObjectActive(winScreen, false);
    SetObjectActive(loseScreen, false);
    SetObjectActive(startScreen, false);
    SetObjectActive(auctionScreen, false);
}
