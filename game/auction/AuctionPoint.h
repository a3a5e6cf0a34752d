#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "game/storage/interaction/IInteractable.h"

namespace engine {
class CapsuleCollider;
}
class AuctionCameraControl;
class AuctionPanel;
class NPC;
class StorageRoom;

// An auction site in the town and the live bidding held there: computer bidders raise every 3 s until twice
// the opening price, the player raises by a chosen amount, and a countdown that every bid restarts ends it.
// The component must sit outside its `auctionPoint` root, which it hides between auctions.
class AuctionPoint : public engine::Component, public IInteractable {
public:
    // Seconds between computer bids.
    static constexpr double kComputerBidInterval = 3.0;
    // The countdown after a computer bid and after the player's bid.
    static constexpr float kComputerBidCountdown = 4.0f;
    static constexpr float kPlayerBidCountdown = 5.0f;
    // Seconds the arrival volume stays off after an auction.
    static constexpr double kArrivalPause = 3.0;
    // Seconds the result is shown before the site closes (and, after a win, the tab button returns).
    static constexpr float kResultDelay = 2.0f;
    // The name of the countdown sequence.
    static constexpr const char* kTimerBid = "TimerBid";

    // What happens at a site, raised as it happens; the auction screens follow them.
    // The player arrived at the site of the auction in progress.
    static inline engine::Event<> OnArrival;
    // The price now standing, at the start of the bidding and after every computer raise.
    static inline engine::Event<int> OnPriceChanged;
    // A computer bidder took the lead.
    static inline engine::Event<> OnComputerBid;
    // The part of the bid countdown left, from 1 down to 0, every frame it runs.
    static inline engine::Event<float> OnCountdown;
    // The countdown ran out with the player's bid standing and covered, or not.
    static inline engine::Event<> OnPlayerWon;
    static inline engine::Event<> OnPlayerLost;
    // The site closes after the result.
    static inline engine::Event<> OnClosing;

    // Scene data; not read.
    engine::Ref<AuctionPanel> auctionPanel;
    engine::Ref<StorageRoom> storageRoom;
    // The site's location marker, hidden when the player arrives.
    engine::Ref<engine::GameObject> locationPoint;
    engine::Ref<AuctionCameraControl> cam;
    // Scene data; not read.
    engine::Ref<engine::Transform> enterPoint;
    // Root of the auction set-up, shown from sign-in to the end of the auction.
    engine::Ref<engine::Transform> auctionPoint;
    // Parent of the computer bidders.
    engine::Ref<engine::GameObject> NPC_Holder;
    // The arrival volume's collider.
    engine::Ref<engine::CapsuleCollider> triggerObj;
    // The computer bidders (at least one).
    std::vector<engine::Ref<NPC>> other;
    // The seated figure that bids for the player.
    engine::Ref<NPC> player;
    // The last bidder.
    engine::Ref<NPC> currBidder;
    // The current (highest) price in coins.
    int currentAuctionPrice = 0;
    // From this price on the computer bidders stop.
    int auctionEndPrice = 0;
    // The door sound plays at the first arrival only.
    bool isOnceDoor = false;
    // Seconds left on the bid countdown.
    float bidTime = 0.0f;
    // False after a lost auction.
    bool winSatus = false;

    // Sign-in: the site shows its bidders and waits for the player.
    void InitAuctionPoint();
    void OnEnter(engine::GameObject& volume) override;
    void OnExit(engine::GameObject& volume) override;
    // Arrival: the start screen, the door opens and the contents appear.
    void OnReachPoint();

    void StartAuction();
    // Starts the countdown sequence.
    void TimerStart();
    void PlayerBid(int value);
    // One computer bid (scheduled every 3 s).
    void OnAuctionNPC();
    void AuctionPriceIncrease(int amountPrice);
    // Turns the auction camera towards a bidder.
    void CameraLook(engine::Transform& target);
    // Stops the computer bids.
    void OnAuctionStop();
    // The coins cover the current price.
    bool WinCheck() const;
    // The player's figure made the last bid.
    bool PlayerLeads() const { return currBidder && currBidder == player; }
    // From the start of the bidding until its result or the player's leaving.
    bool IsBidding() const { return m_Bidding; }
    void CheckWinner();
    void TabDelay();
    void EnterPointDelay();
    // The player leaves from the start or auction screen: the bidding stops and the site closes as a loss.
    void AuctionLeave();

    // The closing sequence: after `delay` seconds the screens close, the unit stays open (won) or closes,
    // the site is hidden, the player comes back and the auction ends in the catalogue.
    engine::Coroutine DisableAuctionPoint(bool isAuctionCompleted, float delay);
    // Starts the closing sequence on this site, unless one is already running.
    void StartClosing(bool isAuctionCompleted, float delay);

private:
    engine::Coroutine TimerBid();
    void RecordPurchase();
    void CloseSite(bool isAuctionCompleted);

    bool m_Bidding = false;
};
