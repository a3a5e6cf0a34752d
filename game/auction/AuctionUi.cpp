#include "game/auction/AuctionUi.h"

#include <algorithm>
#include <string>

#include "engine/loop/Engine.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/common/PopupManager.h"
#include "sdk/core/storage/StorageManager.h"

namespace {

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void AuctionUi::Awake() {
    AuctionPoint::OnArrival += engine::Bind(this, &AuctionUi::ShowStartScreen);
    AuctionPoint::OnPriceChanged += engine::Bind(this, &AuctionUi::ShowPrice);
    AuctionPoint::OnCountdown += engine::Bind(this, &AuctionUi::ShowCountdown);
    AuctionPoint::OnPlayerWon += engine::Bind(this, &AuctionUi::PlayerWon);
    AuctionPoint::OnPlayerLost += engine::Bind(this, &AuctionUi::PlayerLost);
    AuctionPoint::OnClosing += engine::Bind(this, &AuctionUi::SiteClosing);
}

void AuctionUi::OnDestroy() {
    AuctionPoint::OnArrival -= engine::Bind(this, &AuctionUi::ShowStartScreen);
    AuctionPoint::OnPriceChanged -= engine::Bind(this, &AuctionUi::ShowPrice);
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
    if (!current || !current->auctionPoint) {
        engine::Engine::Get().log().Error("The auction start was pressed with no auction site in progress");
        SetObjectActive(startScreen, false);
        return;
    }
    SetObjectActive(startScreen, false);
    SetObjectActive(auctionScreen, true);
    auctionPoint = current->auctionPoint;
    auctionPoint->StartAuction();
    amountInPlayerBid = 0;
    if (playerBidTxt) playerBidTxt->SetText("$" + std::to_string(amountInPlayerBid));
    if (timerBid) timerBid->SetValue(1.0f);
    auctionPoint->TimerStart();
}

void AuctionUi::AuctionNPC(int /*num*/) {
    if (auctionPoint) auctionPoint->bidTime = AuctionPoint::kPlayerBidCountdown;
    if (timerBid) timerBid->SetValue(1.0f);
}

void AuctionUi::TimerStart() {
    if (auctionPoint) auctionPoint->TimerStart();
}

void AuctionUi::AddAmountPlayer(int amount) {
    amountInPlayerBid = std::clamp(amountInPlayerBid + amount, kMinPlayerBid, kMaxPlayerBid);
    if (playerBidTxt) playerBidTxt->SetText("$" + std::to_string(amountInPlayerBid));
}

void AuctionUi::PutMoneyInAuction() {
    if (amountInPlayerBid <= 0 || !auctionPoint) return;
    if (VelmoraSDKSlim::StorageManager::Instance().CoinsAmount() < auctionPoint->currentAuctionPrice) return;
    auctionPoint->PlayerBid(amountInPlayerBid);
    if (highestBidTxt) highestBidTxt->SetText(std::to_string(auctionPoint->currentAuctionPrice));
    AuctionNPC(0);
}

void AuctionUi::LeaveAuction() {
    CloseScreen();
    const std::optional<AuctionDetail>& current = AuctionManager::Instance().currAuctionDetail;
    if (current && current->auctionPoint) current->auctionPoint->AuctionLeave();
}

void AuctionUi::AuctionWin() {
    winStatus = true;
    SetObjectActive(auctionScreen, false);
}

void AuctionUi::AuctionLose() {
    winStatus = false;
    SetObjectActive(loseScreen, true);
}

void AuctionUi::CloseScreen() {
    SetObjectActive(loseScreen, false);
    SetObjectActive(startScreen, false);
    SetObjectActive(auctionScreen, false);
}
