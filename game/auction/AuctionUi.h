#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/auction/Win_lose.h"

class AuctionPoint;

// The screens of a live auction: the start screen at arrival, the auction screen with the raise selector,
// the bid button, the countdown bar and who leads, and the result: the win banner or the lose screen.
class AuctionUi : public engine::Component {
public:
    // The player's raise stays within these bounds.
    static constexpr int kMinPlayerBid = 0;
    static constexpr int kMaxPlayerBid = 100;
    static constexpr const char* kPlayerLeads = "You lead";
    static constexpr const char* kPlayerOutbid = "Outbid!";
    static constexpr const char* kOtherLeads = "A bidder leads";
    static constexpr const char* kNextAfterWin = "Fetch your pickup and load the items";

    engine::Ref<engine::GameObject> startScreen;
    engine::Ref<engine::GameObject> auctionScreen;
    // The win banner: what the unit was sold for and what to do next.
    engine::Ref<engine::GameObject> winScreen;
    engine::Ref<engine::GameObject> loseScreen;
    // The leave buttons of the start and auction screens.
    engine::Ref<engine::ui::Button> leaveAuctionStart;
    engine::Ref<engine::ui::Button> leaveAuctionScreen;
    Win_lose win_lose;
    // The countdown bar, 0 to 1.
    engine::Ref<engine::ui::Slider> timerBid;
    // The current price.
    engine::Ref<engine::ui::Text> highestBidTxt;
    // The player's chosen raise.
    engine::Ref<engine::ui::Text> playerBidTxt;
    // Who leads the bidding: "You lead", "Outbid!" (after a bid of the player's) or "A bidder leads".
    engine::Ref<engine::ui::Text> leaderTxt;
    // The player's coins, beside the price.
    engine::Ref<engine::ui::Text> coinsTxt;
    // The bid button; it takes no press while the player is the last bidder.
    engine::Ref<engine::ui::Button> bidButton;
    // The site of the auction on screen.
    engine::Ref<AuctionPoint> auctionPoint;
    // The player's chosen raise.
    int amountInPlayerBid = 0;
    // The last auction ended as a win.
    bool winStatus = false;

    // The start screen's button.
    void AuctionStart();
    // Restarts the countdown at 5 s with a full bar; the argument is not used.
    void AuctionNPC(int num);
    void TimerStart();
    // Moves the chosen raise by `amount` (negative lowers it).
    void AddAmountPlayer(int amount);
    // The bid button.
    void PutMoneyInAuction();
    // The leave buttons.
    void LeaveAuction();

    // Shows the price, the player's coins, who leads and whether the player may bid.
    void ShowBidding();
    void AuctionWin();
    void AuctionLose();
    void CloseScreen();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The sites' events reach the screens that the popup manager names, and no others.
    bool AreTheShownScreens() const;
    void ShowStartScreen();
    void ShowPrice(int price);
    void ShowCountdown(float part);
    void ComputerBid();
    void PlayerWon();
    void PlayerLost();
    void SiteClosing();
    bool m_PlayerHasBid = false;  // in the auction on screen
};
