/*
 * Runs the auction at one site, from the marker in town to the closed unit. InitAuctionPoint opens
 * the site, OnReachPoint raises the shutter when the current auction is held here, and
 * StartAuction begins the bidding. Computer bids come from a repeating call while TimerBid,
 * started through TimerStart, counts bidTime down; a bid from either side resets bidTime, and
 * CheckWinner settles the result when it runs out. Result, leaving and sign-out all end in
 * StartClosing, whose coroutine makes AuctionManager clear the current auction, so work that needs
 * that auction must come earlier.
 */
#include "game/auction/AuctionPoint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/loop/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/auction/AuctionCameraControl.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/NPC.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/common/SoundReference.h"
#include "game/shop/SaleLedger.h"
#include "game/shop/ShopManager.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/StorageRoom.h"
#include "game/storage/WonUnitKeeper.h"
#include "sdk/core/storage/StorageManager.h"

namespace {

// StartClosing looks the coroutine up by this name to keep a second closing from starting.
constexpr const char* kClosingSequence = "DisableAuctionPoint";
constexpr double kCameraTurnSeconds = 0.5;

template <class T>
void SetComponentObjectActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void SetTabButtonActive(bool active) {
    if (const engine::Ref<engine::GameObject>& tab = PopupManager::Instance().tabButton)
        tab->SetActive(active);
}

// A computer bidder's raise: between 2 % (included) and 10 % (excluded) of the price, each bound computed in
// single precision and truncated, and at least 1.
int ComputerRaise(int price) {
    const float p = static_cast<float>(price);
    const int lowest = static_cast<int>(p * 0.02f);
    const int aboveHighest = static_cast<int>(p * 0.1f);
    // At a price of 125 the bounds are 2 and 12, so the raise is 2 to 11. At 25 they are 0 and 2,
    // and a drawn 0 becomes 1 in AuctionPriceIncrease.
    return engine::Engine::Get().random().Range(lowest, aboveHighest);
}

}  // namespace

void AuctionPoint::InitAuctionPoint() {
    SetComponentObjectActive(auctionPoint, true);
    // Camera and bidding figure stay hidden until StartAuction shows them.
    SetComponentObjectActive(cam, false);
    SetComponentObjectActive(player, false);
    if (NPC_Holder) NPC_Holder->SetActive(true);
    // The arrival hid the marker; a new auction at this site must lead the player here again.
    if (locationPoint) locationPoint->SetActive(true);
}

void AuctionPoint::OnEnter(engine::GameObject& /*volume*/) {
    OnReachPoint();
}

void AuctionPoint::OnExit(engine::GameObject& /*volume*/) {}

void AuctionPoint::OnReachPoint() {
    // Only the site of the auction in progress opens: the unit's contents come from that auction.
    const std::optional<AuctionDetail>& current = AuctionManager::Instance().currAuctionDetail;
    if (!current || current->auctionPoint != this) return;

    OnArrival.Raise();
    // The flag limits the shutter sound to the first arrival; the shutter itself is told to open
    // on later ones too.
    if (!isOnceDoor) {
        SoundReference::Instance().Shutter();
        isOnceDoor = true;
    }
    if (storageRoom) storageRoom->ShutterState(true);
    if (locationPoint) locationPoint->SetActive(false);
}

void AuctionPoint::StartAuction() {
    const std::optional<AuctionDetail>& current = AuctionManager::Instance().currAuctionDetail;
    if (!current) {
        engine::Engine::Get().log().Error("An auction was started at a site with no auction in progress");
        return;
    }
    PlayerManager::Instance().PlayerStatus(false);
    SetComponentObjectActive(player, true);
    if (cam) cam->ResetCamera();
    if (storageRoom) storageRoom->ActivateStorageItem();

    const int openingPrice = current->signInDetails.openingPrice;
    // Computer bidders stop once the price reaches this, 300 for an opening price of 150. The
    // player's bids are not held to it.
    auctionEndPrice = 2 * openingPrice;
    currentAuctionPrice = openingPrice;
    currBidder.Reset();
    // Every auction's countdown starts full: the time the player has to answer the opening price.
    bidTime = kPlayerBidCountdown;
    m_Bidding = true;
    OnPriceChanged.Raise(currentAuctionPrice);
    InvokeRepeating(&AuctionPoint::OnAuctionNPC, 0.0, kComputerBidInterval);
}

void AuctionPoint::TimerStart() {
    // Two timers running together would both take time off bidTime and halve the countdown.
    StopCoroutine(kTimerBid);
    StartCoroutine(TimerBid(), kTimerBid);
}

engine::Coroutine AuctionPoint::TimerBid() {
    // Taken once, so listeners get the share left of the time this timer began with: 3 of 4
    // seconds gives 0.75. If bidTime is already 0 the loop is skipped and nothing is divided by
    // zero.
    const float startTime = bidTime;
    engine::Engine& engine = engine::Engine::Get();
    // Tested again after the frame's wait, so a bid made just after the time reached 0 still keeps
    // the auction going.
    while (bidTime > 0.0f) {
        bidTime = std::max(0.0f, bidTime - static_cast<float>(engine.time().deltaTime()));
        OnCountdown.Raise(bidTime / startTime);
        co_await engine::NextFrame();
    }
    // Computer bids stop before the result is settled, so none can change the price or the leader
    // afterwards.
    OnAuctionStop();
    CheckWinner();
    // Runs after a loss as well, and ends any turn towards the last bidder.
    if (cam) cam->WinCamera();
}

void AuctionPoint::PlayerBid(int value) {
    // Unlike AuctionPriceIncrease, this does not raise OnPriceChanged.
    currentAuctionPrice += value;
    if (player) {
        CameraLook(player->transform());
        player->BidAnim();
    }
    bidTime = kComputerBidCountdown;
    currBidder = player;
}

void AuctionPoint::OnAuctionNPC() {
    // Tested before the raise, so the last one may pass the limit: at 299 with a limit of 300, a
    // raise of 5 to 28 gives 304 to 327.
    if (currentAuctionPrice >= auctionEndPrice) {
        CancelInvoke(&AuctionPoint::OnAuctionNPC);
        return;
    }
    // Empty references are dropped first, so the draw below can only land on a bidder that exists.
    std::vector<NPC*> bidders;
    for (const engine::Ref<NPC>& bidder : other) {
        if (bidder) bidders.push_back(bidder.Get());
    }
    if (bidders.empty()) {
        engine::Engine::Get().log().Error("Auction site '" + gameObject().name() +
                                          "' has no computer bidders");
        CancelInvoke(&AuctionPoint::OnAuctionNPC);
        return;
    }
    NPC& bidder = *bidders[static_cast<std::size_t>(
        engine::Engine::Get().random().Range(0, static_cast<int>(bidders.size())))];
    currBidder = bidder;
    CameraLook(bidder.transform());
    SoundReference::Instance().ClickSound();
    AuctionPriceIncrease(ComputerRaise(currentAuctionPrice));
    bidder.BidAnim();
    bidTime = kComputerBidCountdown;
    OnComputerBid.Raise();
}

void AuctionPoint::AuctionPriceIncrease(int amountPrice) {
    currentAuctionPrice += amountPrice == 0 ? 1 : amountPrice;
    OnPriceChanged.Raise(currentAuctionPrice);
}

void AuctionPoint::CameraLook(engine::Transform& target) {
    if (!cam) return;
    engine::Transform& camera = cam->transform();
    const glm::vec3 from = camera.position();
    const glm::vec3 to = target.position();
    const glm::vec2 along{to.x - from.x, to.z - from.z};
    // A bidder straight above or below the camera gives no direction to turn to.
    if (glm::length(along) < 1e-5f) return;
    // The arguments are x then z, so yaw counts from the z axis: a target along +z gives 0
    // degrees, one along +x gives 90. Height is ignored and the camera ends level.
    const float yaw = glm::degrees(std::atan2(along.x, along.y));
    engine::DORotate(engine::Engine::Get().tweens(), camera, glm::vec3(0.0f, yaw, 0.0f), kCameraTurnSeconds);
}

void AuctionPoint::OnAuctionStop() {
    // Stops the computer bids only; the countdown goes on unless its coroutine is stopped too.
    CancelInvoke(&AuctionPoint::OnAuctionNPC);
}

bool AuctionPoint::WinCheck() const {
    return VelmoraSDKSlim::StorageManager::Instance().CoinsAmount() >= currentAuctionPrice;
}

void AuctionPoint::CheckWinner() {
    m_Bidding = false;
    if (NPC_Holder) NPC_Holder->SetActive(false);
    // Leading is not enough, since PlayerBid does not compare the price with the coins: leading at
    // 500 with 499 coins loses.
    const bool playerWon = PlayerLeads() && WinCheck();
    if (playerWon) {
        if (const engine::Ref<engine::Transform>& shop = ShopManager::Instance().locationPoint) {
            shop->gameObject().SetActive(true);
        }
        OnPlayerWon.Raise();
        VelmoraSDKSlim::StorageManager::Instance().SpendCoins(currentAuctionPrice);
        // The unit cost its opening price, paid at sign-in, and the final bid.
        const std::optional<AuctionDetail>& current = AuctionManager::Instance().currAuctionDetail;
        const int fee = current ? current->signInDetails.openingPrice : 0;
        // A fee of 150 and a final bid of 320 are recorded as 470.
        SaleLedger::Instance().RecordPurchase(fee + currentAuctionPrice);
        if (player) player->WinAuction();
        // Must precede the closing, which hands over the items and clears the current auction.
        RecordPurchase();
        StartClosing(true, kResultDelay);
        SoundReference::Instance().Win();
        // After a win the tab button waits for the result delay; after a loss it returns at once.
        Invoke(&AuctionPoint::TabDelay, kResultDelay);
    } else {
        winSatus = false;
        OnPlayerLost.Raise();
        if (player) player->LoseAuction();
        StartClosing(false, kResultDelay);
        SoundReference::Instance().Lose();
        SetTabButtonActive(true);
    }
    AuctionManager::Instance().ShowInterstitialAd();
    // The trigger rests after either result until EnterPointDelay enables it again.
    if (triggerObj) triggerObj->SetEnabled(false);
    Invoke(&AuctionPoint::EnterPointDelay, kArrivalPause);
}

// Stored in the same commit as the payment, so a crash never keeps one without the other.
void AuctionPoint::RecordPurchase() {
    const std::optional<AuctionDetail>& current = AuctionManager::Instance().currAuctionDetail;
    StorageItemPack* pack = storageRoom ? storageRoom->auctionItems.Get() : nullptr;
    if (current && pack != nullptr)
        WonUnitKeeper::Instance().RecordPurchase(current->signInDetails.placeName, *pack);
}

void AuctionPoint::TabDelay() {
    SetTabButtonActive(true);
}

void AuctionPoint::EnterPointDelay() {
    if (triggerObj) triggerObj->SetEnabled(true);
}

void AuctionPoint::AuctionLeave() {
    m_Bidding = false;
    OnAuctionStop();
    // Left running, the timer would reach 0 and settle an auction the player has already left.
    StopCoroutine(kTimerBid);
    StartClosing(false, 0.0f);
}

void AuctionPoint::StartClosing(bool isAuctionCompleted, float delay) {
    // The first closing stands with its result and delay: leaving during the result delay of a won
    // auction still closes it as won.
    if (IsCoroutineRunning(kClosingSequence)) return;
    StartCoroutine(DisableAuctionPoint(isAuctionCompleted, delay), kClosingSequence);
}

engine::Coroutine AuctionPoint::DisableAuctionPoint(bool isAuctionCompleted, float delay) {
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds(delay);
    } else {
        // Even without a delay one frame passes, so the caller finishes while the current auction
        // is still set.
        co_await engine::NextFrame();
    }
    CloseSite(isAuctionCompleted);
}

void AuctionPoint::CloseSite(bool isAuctionCompleted) {
    OnClosing.Raise();
    if (storageRoom) {
        // A won unit stays open and its items are handed over; otherwise the shutter closes.
        storageRoom->ShutterState(isAuctionCompleted);
        if (isAuctionCompleted) storageRoom->HandOverItems();
    }
    SetComponentObjectActive(cam, false);
    SetComponentObjectActive(player, false);
    SetComponentObjectActive(auctionPoint, false);
    PlayerManager::Instance().PlayerStatus(true);
    // Goes last because it clears the current auction, which OnClosing listeners can still read
    // above. It also stores Completed or Unsigned.
    AuctionManager::Instance().OnAuctionFinish(isAuctionCompleted);
}
