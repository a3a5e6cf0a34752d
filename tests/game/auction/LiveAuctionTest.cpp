/*
 * Plays live auctions from arrival to result and checks prices, timing, coins, screens and stored
 * status. The tests share a rig built anew for each case and advance it frame by frame, so all
 * durations are engine time. In a typical run the player signs in, the bidding starts, the
 * computers raise until the price reaches its end, and a countdown then decides the winner. Later
 * tests cover the raise selector, the camera and the figures' idle poses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/loop/Engine.h"
#include "engine/ui/Text.h"
#include "game/auction/AuctionUi.h"
#include "tests/game/auction/AuctionRig.h"

namespace {

using auction_test::AuctionRig;

// Timing checks allow two frames, 2 * 0.05 = 0.1 s, because an event can be seen only at a frame
// boundary.
constexpr double kFrame = AuctionRig::kFrame;

// Engine time moves only as the world is stepped, so the results do not depend on the speed of the
// machine.
double Now() {
    return engine::Engine::Get().time().time();
}

TEST(LiveAuctionTest, ArrivalOpensOnlyTheSiteOfTheAuctionInProgress) {
    AuctionRig rig;
    // Arriving without having signed in must change nothing: the marker stays and the door flag is
    // not used up, so the real arrival below still works.
    rig.site->OnEnter(rig.arrival->gameObject());
    EXPECT_FALSE(rig.ui->startScreen->activeSelf()) << "no auction is in progress";
    EXPECT_TRUE(rig.siteMarker->activeSelf());
    EXPECT_FALSE(rig.site->isOnceDoor);

    rig.SetCoins(100);
    rig.SignInAndArrive(0);
    EXPECT_TRUE(rig.ui->startScreen->activeSelf());
    EXPECT_FALSE(rig.siteMarker->activeSelf());
    EXPECT_TRUE(rig.site->isOnceDoor);
}

TEST(LiveAuctionTest, OnlyTheAuctionScreensThePopupsNameFollowTheSite) {
    AuctionRig rig;
    // A second set of auction screens, linked just far enough to reveal a mix-up: its start screen
    // would open or its price text would fill if the site looked up any AuctionUi instead of the
    // one the popups hold.
    engine::GameObject& otherObject = rig.world.Create("OtherAuctionUi");
    auto& other = otherObject.AddComponent<AuctionUi>();
    other.startScreen = &rig.world.Create("OtherStart", &otherObject.transform());
    other.startScreen->SetActive(false);
    other.highestBidTxt =
        &rig.world.Create("OtherPrice", &otherObject.transform()).AddComponent<engine::ui::Text>();

    rig.SetCoins(100);
    rig.SignInAndArrive(0);
    rig.Start();
    rig.world.Step();

    EXPECT_EQ(rig.ui->highestBidTxt->text(), std::to_string(rig.site->currentAuctionPrice));
    EXPECT_FALSE(other.startScreen->activeSelf());
    EXPECT_EQ(other.highestBidTxt->text(), "");
}

// The upper bound itself is not drawn. At 40 the bounds are 0.8 and 4, truncated to 0 and 4, so
// the draw gives 0 to 3 and the raise is 1 to 3. At 25 they become 0 and 2, which leaves a raise
// of 1 and nothing else.
TEST(LiveAuctionTest, ComputerRaisesFollowThePriceBand) {
    struct Case {
        int price;
        int lowest;
        int highest;
    };
    // Bounds are 2 % and 10 % of the price in single precision, truncated; a raise of 0 becomes 1. At 100
    // the lower bound is 2 only in single precision (0.02f is a little below 0.02).
    for (const Case& c : {Case{25, 1, 1}, Case{29, 1, 1}, Case{40, 1, 3}, Case{50, 1, 4}, Case{100, 2, 9},
                          Case{750, 15, 74}}) {
        AuctionRig rig;
        rig.SetCoins(1000);
        rig.SignInAndArrive(0);
        rig.Start();
        rig.world.Step();
        std::set<int> seen;
        // The widest case, 750, has 60 possible raises (15 to 74), so 3000 draws give about 50 for
        // each, and missing either end is very unlikely.
        for (int i = 0; i < 3000; ++i) {
            // Set back before every draw; otherwise the price would climb and the band with it.
            rig.site->currentAuctionPrice = c.price;
            // An end price of 1048576 is far out of reach, so no draw is refused because the
            // bidding is over.
            rig.site->auctionEndPrice = 1 << 20;
            rig.site->OnAuctionNPC();
            seen.insert(rig.site->currentAuctionPrice - c.price);
        }
        // The set is ordered, so its first and last elements are the smallest and largest raise
        // seen.
        EXPECT_EQ(*seen.begin(), c.lowest) << "price " << c.price;
        EXPECT_EQ(*seen.rbegin(), c.highest) << "price " << c.price;
        EXPECT_EQ(rig.ui->highestBidTxt->text(), std::to_string(rig.site->currentAuctionPrice));
    }
}

TEST(LiveAuctionTest, WithoutAPlayerBidTheComputersWinFourSecondsAfterTheirLastBid) {
    AuctionRig rig;
    // An ad must be available for the ad timer to show, further down, that the result asked for
    // one.
    rig.ads->interstitialLoaded = true;
    rig.SetCoins(100);
    rig.SignInAndArrive(0);
    rig.Start();
    EXPECT_FALSE(rig.playerControls->activeSelf()) << "the on-foot player is hidden for the bidding";
    EXPECT_TRUE(rig.camera->gameObject().activeSelf());
    EXPECT_TRUE(rig.playerFigure->gameObject().activeSelf());
    // Twice the opening price of 25. The computers stop once the price reaches it, though their
    // last raise may go past it.
    EXPECT_EQ(rig.site->auctionEndPrice, 50);

    // The computers bid every 3 s, by +1 while the price is below 30, until it reaches 50.
    const double started = Now();
    int lastPrice = rig.site->currentAuctionPrice;
    double lastBid = started;
    std::vector<double> bidTimes;
    // The time limit keeps a bidding loop that never ends from hanging the test.
    while (rig.site->IsInvoking(&AuctionPoint::OnAuctionNPC) && Now() - started < 200.0) {
        rig.world.Step();
        // Most frames bring no bid; a change of price is how a bid is recognised.
        if (rig.site->currentAuctionPrice == lastPrice) continue;
        const int raise = rig.site->currentAuctionPrice - lastPrice;
        EXPECT_GE(raise, 1);
        if (lastPrice < 30) {
            EXPECT_EQ(raise, 1) << "at " << lastPrice;
        }
        EXPECT_LT(lastPrice, 50) << "no bid once the price has reached twice the opening price";
        // The first bid has no predecessor to measure from; its time is checked after the loop.
        if (!bidTimes.empty()) {
            EXPECT_NEAR(Now() - bidTimes.back(), 3.0, 2 * kFrame);
        }
        bidTimes.push_back(Now());
        lastPrice = rig.site->currentAuctionPrice;
        lastBid = Now();
    }
    EXPECT_GE(lastPrice, 50);
    EXPECT_NEAR(bidTimes.front() - started, 0.0, 2 * kFrame) << "the first computer bid comes at once";
    EXPECT_GE(bidTimes.size(), 15u);
    EXPECT_FALSE(rig.ResultShown());

    const double toResult = rig.StepUntil([&] { return rig.ResultShown(); }, 10.0);
    // Measured from the last bid, not from when the repeating call stopped. The 4 s countdown
    // outlasts the 3 s between computer bids, so it cannot run out while they are still bidding.
    EXPECT_NEAR(Now() - lastBid, 4.0, 2 * kFrame) << "after " << toResult << " s more";
    EXPECT_TRUE(rig.ui->loseScreen->activeSelf());
    EXPECT_FALSE(rig.ui->winStatus);
    EXPECT_TRUE(rig.playerFigure->anim->IsTriggerSet(NPC::kLose));
    EXPECT_TRUE(rig.tabButton->activeSelf()) << "a lost auction gives the tab back at once";
    // The volume is off while the result is shown, so the player standing there does not arrive a
    // second time.
    EXPECT_FALSE(rig.arrival->enabled());
    EXPECT_NEAR(rig.manager->adShowTimer, Now(), 2 * kFrame) << "an interstitial follows every result";
    // The 25 coins missing from 100 are the deposit taken at sign-in, which a loss does not
    // return.
    EXPECT_EQ(rig.Coins(), 75) << "nothing is paid for a lost auction";

    // The site closes 2 s after the result; the two extra frames absorb rounding to frames. With
    // the further second below, the wait passes the 3 s mark for the arrival volume.
    rig.world.StepSeconds(2.0 + 2 * kFrame);
    EXPECT_FALSE(rig.ui->loseScreen->activeSelf());
    EXPECT_FALSE(rig.site->auctionPoint->gameObject().activeSelf());
    EXPECT_TRUE(rig.playerControls->activeSelf());
    EXPECT_FALSE(rig.manager->isAuctionInProgress);
    // Back to unsigned, so a lost auction can be entered again.
    EXPECT_EQ(rig.StoredStatus("Maple Lane"), "Unsigned");
    rig.world.StepSeconds(1.0);
    EXPECT_TRUE(rig.arrival->enabled()) << "the arrival volume is back 3 s after the result";
}

TEST(LiveAuctionTest, APlayerBidAfterTheComputersStopWinsFiveSecondsLaterAndPays) {
    AuctionRig rig;
    rig.SetCoins(200);
    rig.SignInAndArrive(0);  // 175 coins left
    rig.Start();
    rig.StepUntilComputersStop();
    ASSERT_FALSE(rig.ResultShown());

    // Read before the bid, since the bid itself raises the price.
    const int computersPrice = rig.site->currentAuctionPrice;
    // Choosing a raise and placing it are separate steps: the first sets the amount, the second
    // adds it to the current price. From 51, a raise of 10 makes 61.
    rig.ui->AddAmountPlayer(10);
    rig.ui->PutMoneyInAuction();
    const double bidAt = Now();
    const int finalPrice = computersPrice + 10;
    EXPECT_EQ(rig.site->currentAuctionPrice, finalPrice);
    EXPECT_EQ(rig.ui->highestBidTxt->text(), std::to_string(finalPrice));
    // A player's bid restarts the countdown at its own length, 5 s against the 4 s after a
    // computer's bid, and the slider shows it full.
    EXPECT_EQ(rig.site->bidTime, AuctionPoint::kPlayerBidCountdown);
    EXPECT_EQ(rig.ui->timerBid->value(), 1.0f);
    EXPECT_TRUE(rig.playerFigure->anim->IsTriggerSet(NPC::kPoint));

    rig.StepUntil([&] { return rig.ResultShown(); }, 10.0);
    EXPECT_NEAR(Now() - bidAt, 5.0, 2 * kFrame);
    EXPECT_TRUE(rig.ui->winStatus);
    EXPECT_FALSE(rig.ui->auctionScreen->activeSelf());
    EXPECT_FALSE(rig.ui->loseScreen->activeSelf());
    // The whole final price is charged on top of the deposit: ending at 61 leaves 175 - 61 = 114.
    EXPECT_EQ(rig.Coins(), 175 - finalPrice) << "the final price is paid";
    EXPECT_TRUE(rig.shopMarker->activeSelf()) << "the way to the pawn shop is shown";
    EXPECT_TRUE(rig.playerFigure->anim->IsTriggerSet(NPC::kWin));
    // Unlike after a loss, the tab stays hidden while the win is shown, so this has to be read
    // before stepping on.
    EXPECT_FALSE(rig.tabButton->activeSelf()) << "a won auction gives the tab back after 2 s";

    rig.world.StepSeconds(2.0 + 2 * kFrame);
    EXPECT_TRUE(rig.tabButton->activeSelf());
    EXPECT_EQ(rig.StoredStatus("Maple Lane"), "Completed");
    EXPECT_FALSE(rig.manager->isAuctionInProgress);
    EXPECT_FALSE(rig.camera->gameObject().activeSelf());

    rig.catalogue->gameObject().SetActive(true);
    EXPECT_FALSE(rig.rows[0]->gameObject().activeSelf()) << "the won auction leaves the catalogue";
}

// Coins are compared twice with different prices: with the current price when bidding, and with
// the raised price when the countdown ends. If the computers stop at 51, 50 coins cannot bid; 51
// coins can, making the price 56, and then fail to cover it.
TEST(LiveAuctionTest, CoinsMustCoverThePriceToBidAndAgainToWin) {
    AuctionRig rig;
    rig.SetCoins(100);
    rig.SignInAndArrive(0);
    rig.Start();
    // With the computers finished, the price can change only through the player's bids, so the
    // equality checks are exact.
    rig.StepUntilComputersStop();
    const int price = rig.site->currentAuctionPrice;

    rig.ui->PutMoneyInAuction();
    EXPECT_EQ(rig.site->currentAuctionPrice, price) << "with no raise chosen the bid button does nothing";

    rig.SetCoins(price - 1);
    rig.ui->AddAmountPlayer(5);
    rig.ui->PutMoneyInAuction();
    EXPECT_EQ(rig.site->currentAuctionPrice, price) << "coins below the current price: the bid is ignored";
    EXPECT_FALSE(rig.site->currBidder == rig.playerFigure);

    rig.SetCoins(price);
    // No raise is chosen again here: the 5 from the refused bid is still selected.
    rig.ui->PutMoneyInAuction();
    EXPECT_EQ(rig.site->currentAuctionPrice, price + 5) << "coins equal to the current price may bid";
    rig.StepUntil([&] { return rig.ResultShown(); }, 10.0);
    EXPECT_FALSE(rig.ui->winStatus)
        << "the last bidder still loses when the coins do not cover the new price";
    EXPECT_TRUE(rig.playerFigure->anim->IsTriggerSet(NPC::kLose));
    EXPECT_FALSE(rig.shopMarker->activeSelf());
    // A win that cannot be paid takes nothing, not even part of the price.
    EXPECT_EQ(rig.Coins(), price);
}

TEST(LiveAuctionTest, TheBoardShowsWhoLeadsAndTheBidButtonRestsWithoutARaiseOrWhileThePlayerLeads) {
    AuctionRig rig;
    rig.SetCoins(500);
    rig.SignInAndArrive(0);  // 475 coins left
    rig.Start();
    // The first computer bid comes within two frames of the start, so the board already has a
    // leader.
    rig.world.Step(2);
    ASSERT_TRUE(rig.site->currBidder) << "the computers open the bidding";
    EXPECT_EQ(rig.ui->leaderTxt->text(), AuctionUi::kOtherLeads);
    EXPECT_EQ(rig.ui->coinsTxt->text(), "Your coins 475");
    EXPECT_FALSE(rig.ui->bidButton->interactable()) << "a raise of 0 would bid nothing";

    // The price is still near 26, so this raise leaves it well below the end price of 50 and the
    // computers will answer.
    rig.ui->AddAmountPlayer(5);
    EXPECT_TRUE(rig.ui->bidButton->interactable());
    rig.ui->PutMoneyInAuction();
    const int leading = rig.site->currentAuctionPrice;
    EXPECT_EQ(rig.ui->leaderTxt->text(), AuctionUi::kPlayerLeads);
    EXPECT_FALSE(rig.ui->bidButton->interactable());
    // Raising against oneself is refused, even when the press comes by other means than the button.
    rig.ui->PutMoneyInAuction();
    EXPECT_EQ(rig.site->currentAuctionPrice, leading);

    // Computers bid every 3 s, so 4 s is enough for one answer. The price is watched because it
    // changes with every bid.
    rig.StepUntil([&] { return rig.site->currentAuctionPrice != leading; }, 4.0);
    ASSERT_GT(rig.site->currentAuctionPrice, leading) << "a computer bidder answers within 3 s";
    EXPECT_EQ(rig.ui->leaderTxt->text(), AuctionUi::kPlayerOutbid);
    // The chosen raise outlives the bid, so the button wakes again without a new choice.
    EXPECT_TRUE(rig.ui->bidButton->interactable());
}

TEST(LiveAuctionTest, TheResultSaysWhoBoughtTheUnitAndForHowMuch) {
    struct Case {
        bool playerBids;
        const char* expected;  // before the price
    };
    // Both cases let the computers finish first. One more raise then makes the player the last
    // bidder; without it the last computer wins.
    for (const Case& c : {Case{true, "SOLD to you for "}, Case{false, "Sold to another bidder for "}}) {
        AuctionRig rig;
        rig.SetCoins(500);
        rig.SignInAndArrive(0);
        rig.Start();
        rig.StepUntilComputersStop();
        if (c.playerBids) {
            rig.ui->AddAmountPlayer(1);
            rig.ui->PutMoneyInAuction();
        }
        rig.StepUntil([&] { return rig.ResultShown(); }, 10.0);
        // Read after the result, when no further bid can change it, so the text must name the
        // final price.
        const std::string price = std::to_string(rig.site->currentAuctionPrice);
        const engine::ui::Text& said = c.playerBids ? *rig.ui->win_lose.winTxt : *rig.ui->win_lose.loseTxt;
        EXPECT_EQ(said.text(), c.expected + price);
        EXPECT_TRUE((c.playerBids ? rig.ui->winScreen : rig.ui->loseScreen)->activeSelf());
        // Longer than the 2 s the result stays up.
        rig.world.StepSeconds(2.5);
        EXPECT_FALSE(rig.ui->winScreen->activeSelf()) << "the banner goes with the site";
    }
}

TEST(LiveAuctionTest, TheCountdownStartsAtFiveSecondsForEveryAuction) {
    AuctionRig rig;
    rig.SetCoins(1000);
    // The second round would show a countdown carried over from the first. A loss puts the auction
    // back to unsigned, so the same row can be used again.
    for (int round = 0; round < 2; ++round) {
        // Every computer bid stops at once: the price is already at its end.
        rig.manager->auctionDetail[0].signInDetails.openingPrice = 0;
        rig.catalogue->gameObject().SetActive(true);
        rig.SignInAndArrive(0);
        rig.Start();
        const double started = Now();
        rig.StepUntil([&] { return rig.ResultShown(); }, 10.0);
        // An opening price of 0 makes the end price 2 * 0 = 0, so no computer bid restarts the
        // countdown at 4 s and its initial 5 s can be seen.
        EXPECT_NEAR(Now() - started, 5.0, 2 * kFrame) << "round " << round;
        // Passes both the closing of the site after 2 s and the return of the arrival volume after
        // 3 s, without which the next round could not begin.
        rig.world.StepSeconds(3.5);
        ASSERT_FALSE(rig.manager->isAuctionInProgress);
    }
}

TEST(LiveAuctionTest, LeavingStopsTheBiddingAndTheCountdown) {
    AuctionRig rig;
    rig.SetCoins(100);
    rig.SignInAndArrive(0);
    rig.Start();
    // Long enough for two computer bids, at about 0 s and 3 s, with the next one due at about 6 s
    // when the player leaves.
    rig.world.StepSeconds(4.0);
    const int price = rig.site->currentAuctionPrice;
    // With an ad available, an unchanged ad timer at the end means that no result was reached, not
    // that there was nothing to show.
    rig.ads->interstitialLoaded = true;
    const double adTimer = rig.manager->adShowTimer;

    rig.ui->LeaveAuction();
    EXPECT_FALSE(rig.ui->auctionScreen->activeSelf());
    rig.world.Step(2);
    EXPECT_FALSE(rig.manager->isAuctionInProgress);
    EXPECT_EQ(rig.StoredStatus("Maple Lane"), "Unsigned");
    EXPECT_FALSE(rig.site->auctionPoint->gameObject().activeSelf());
    EXPECT_TRUE(rig.tabButton->activeSelf());
    EXPECT_TRUE(rig.playerControls->activeSelf());

    // Far longer than the 3 s between bids and the longest countdown of 5 s, so a timer left
    // running would have shown itself.
    rig.world.StepSeconds(20.0);
    EXPECT_EQ(rig.site->currentAuctionPrice, price) << "no computer bids after leaving";
    EXPECT_FALSE(rig.ui->loseScreen->activeSelf()) << "no result after leaving";
    EXPECT_FALSE(rig.playerFigure->anim->IsTriggerSet(NPC::kLose));
    EXPECT_EQ(rig.manager->adShowTimer, adTimer);
    // Leaving costs the deposit, just as losing does.
    EXPECT_EQ(rig.Coins(), 75);
}

TEST(LiveAuctionTest, LeavingFromTheStartScreenClosesTheUnitAsALoss) {
    AuctionRig rig;
    rig.SetCoins(100);
    rig.SignInAndArrive(0);
    // The bidding was never started, so leaving has to work without a running countdown or a
    // bidder.
    rig.ui->LeaveAuction();
    EXPECT_FALSE(rig.ui->startScreen->activeSelf());
    rig.world.Step(2);
    EXPECT_FALSE(rig.manager->isAuctionInProgress);
    EXPECT_EQ(rig.StoredStatus("Maple Lane"), "Unsigned");
    EXPECT_TRUE(rig.tabButton->activeSelf());
}

// The limit applies after every press, not just to the sum: 100, +1, -1 stays at 100 and then
// drops to 99, where a limit on the total alone would give 100. No auction is needed for the
// selector to work.
TEST(AuctionUiTest, TheRaiseSelectorStaysWithinZeroAndAHundred) {
    struct Case {
        std::vector<int> presses;
        int chosen;
    };
    for (const Case& c : {Case{{70, 70}, 100}, Case{{-150}, 0}, Case{{50, -10, 1, 5}, 46},
                          Case{{100, 1, -1}, 99}, Case{{5, -10}, 0}}) {
        AuctionRig rig;
        for (int amount : c.presses)
            rig.ui->AddAmountPlayer(amount);
        EXPECT_EQ(rig.ui->amountInPlayerBid, c.chosen);
        EXPECT_EQ(rig.ui->playerBidTxt->text(), std::to_string(c.chosen));
    }
}

TEST(AuctionUiTest, TheCameraTurnsToTheBidderAndMovesInAtTheEnd) {
    AuctionRig rig;
    rig.SetCoins(100);
    rig.SignInAndArrive(0);
    rig.Start();
    // Compared exactly and before any step, as the camera starts moving with the frames that
    // follow.
    EXPECT_EQ(rig.camera->transform().localPosition(), AuctionCameraControl::kStartPosition);
    // Enough for the turn to finish, yet well before the next bid at 3 s could change the bidder
    // being looked at.
    rig.world.StepSeconds(0.6);
    ASSERT_TRUE(rig.site->currBidder);
    const glm::vec3 toBidder =
        rig.site->currBidder->transform().position() - rig.camera->transform().position();
    const glm::vec3 forward = rig.camera->transform().forward();
    // The camera turns about the vertical axis and stays level, so the bidder's direction is
    // compared as a yaw angle from x and z, leaving height out.
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(std::atan2(forward.x, forward.z), std::atan2(toBidder.x, toBidder.z), 1e-3f);

    rig.StepUntilComputersStop();
    rig.StepUntil([&] { return rig.ResultShown(); }, 10.0);
    // The move ends within this time, and the site stays open for 2 s after the result, so the
    // camera is still in use.
    rig.world.StepSeconds(0.6);
    const glm::vec3 position = rig.camera->transform().localPosition();
    EXPECT_NEAR(position.y, AuctionCameraControl::kWinPosition.y, 1e-3f);
    EXPECT_NEAR(position.z, AuctionCameraControl::kWinPosition.z, 1e-3f);
    EXPECT_NEAR(rig.camera->transform().localEulerAngles().x, AuctionCameraControl::kWinEuler.x, 1e-2f);
}

TEST(NpcTest, FiguresPickOneOfThreeIdlePosesOnTheirFirstFrame) {
    AuctionRig rig;
    std::set<float> poses;
    for (NPC* bidder : rig.bidders)
        poses.insert(bidder->anim->GetFloat(NPC::kIdleValue));
    // With three equally likely poses, 30 further figures would miss a given one about five times
    // in a million.
    for (int i = 0; i < 30; ++i) {
        engine::GameObject& figure = rig.world.Create("Extra " + std::to_string(i));
        auto& npc = figure.AddComponent<NPC>();
        npc.anim = &figure.AddComponent<engine::Animator>();
        // The pose is picked on a figure's first frame, so it can be read only after this step;
        // the animator has to be linked before it.
        rig.world.Step();
        poses.insert(npc.anim->GetFloat(NPC::kIdleValue));
    }
    // Comparing whole sets catches a missing pose as well as an unexpected fourth value. Small
    // whole numbers are exact in floating point, so no tolerance is needed.
    EXPECT_EQ(poses, (std::set<float>{0.0f, 1.0f, 2.0f}));
}

}  // namespace
