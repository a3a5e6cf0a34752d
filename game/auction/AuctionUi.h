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
// the bid button and the countdown bar, and the lose screen.
class AuctionUi : public engine::Component {
public:
    // The player's raise stays within these bounds.
    static constexpr int kMinPlayerBid = 0;
    static constexpr int kMaxPlayerBid = 100;

    engine::Ref<engine::GameObject> startScreen;
    engine::Ref<engine::GameObject> auctionScreen;
    // Kept with the screens; no operation shows it.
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
    void PlayerWon();
    void PlayerLost();
    void SiteClosing();
};
