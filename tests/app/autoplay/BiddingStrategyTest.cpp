/*
 * Checks the bot's decisions about money: what to bid, which raise button to tap, what amount a
 * button's label stands for and which auction to sign in to. The decisions are called directly
 * with plain values, and most are laid out as tables of inputs and expected answers. Only the
 * sign-in test builds a world, because a catalogue row points to a real button element.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/autoplay/BiddingStrategy.h"
#include "app/autoplay/GameObserver.h"
#include "app/autoplay/steps/BidStep.h"
#include "app/autoplay/steps/SignInStep.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "tests/support/TestWorld.h"

namespace {

using app::autoplay::AuctionView;
using app::autoplay::BidDecision;
using app::autoplay::BiddingStrategy;
using Kind = BidDecision::Kind;

TEST(BiddingStrategyTest, BidsUpToWhereTheComputerBiddersStopWhenTheCoinsCoverIt) {
    // The view lists the opening price, the current price, the coins, the raise now chosen and
    // whether the bot leads; an expected {} is the decision to wait. At price 60 with a stop of 70
    // the gap is 10: with no raise chosen the answer is to choose 10, and with 10 chosen it is to
    // bid. At price 70 a raise of 1 costs 71, which 71 coins just cover.
    struct Case {
        const char* what;
        AuctionView view;
        BidDecision expected;
    };
    // Opening price 35: the computer bidders stop at 70.
    const Case cases[] = {
        {"the stop is one raise away from the start: choose it",
         {35, 35, 465, 0, false},
         {Kind::AdjustRaise, 35}},
        {"one raise reaches the stop: choose it", {35, 60, 465, 0, false}, {Kind::AdjustRaise, 10}},
        {"the raise is chosen: bid", {35, 60, 465, 10, false}, {Kind::Bid, 10}},
        {"past the stop: raise by one", {35, 73, 465, 10, false}, {Kind::AdjustRaise, 1}},
        {"past the stop, one chosen: bid", {35, 73, 465, 1, false}, {Kind::Bid, 1}},
        {"leading: wait", {35, 70, 465, 10, true}, {}},
        {"outbid again: bid again", {35, 74, 465, 1, false}, {Kind::Bid, 1}},
        {"coins exactly cover the stop", {35, 70, 71, 1, false}, {Kind::Bid, 1}},
        {"coins short of the stop: no bid", {35, 69, 69, 1, false}, {}},
        {"more than the largest raise below the stop: leave it to them", {300, 450, 2000, 0, false}, {}},
    };
    const BiddingStrategy strategy;
    for (const Case& c : cases)
        EXPECT_EQ(strategy.Decide(c.view), c.expected) << c.what;
    EXPECT_EQ(BiddingStrategy::StopPrice(35), 70);
}

TEST(BiddingStrategyTest, RaiseButtonsAreTappedTowardsTheWantedRaise) {
    const std::vector<int> buttons{-10, 1, 5, 10, 50};
    struct Case {
        int selected;
        int wanted;
        std::optional<int> tap;
    };
    // Going up, the largest button that fits the gap is tapped: 0 to 66 takes 50, 10, 5 and 1.
    // Going down there is only -10, so 10 to 1 overshoots to 0 and a +1 follows.
    const Case cases[] = {{0, 10, 10},  {0, 66, 50}, {50, 66, 10},           {60, 66, 5}, {65, 66, 1},
                          {10, 1, -10}, {0, 1, 1},   {66, 66, std::nullopt}, {0, 150, 50}};
    for (const Case& c : cases) {
        EXPECT_EQ(app::autoplay::NextRaiseTap(c.selected, c.wanted, buttons), c.tap)
            << c.selected << " -> " << c.wanted;
    }
    // The gap of 3 is smaller than either button.
    EXPECT_EQ(app::autoplay::NextRaiseTap(0, 3, {5, 10}), std::nullopt) << "no button fits";
    // Played out: from 0 to 66 and back down to 1.
    int selected = 0;
    for (int wanted : {66, 1}) {
        // The cap ends the loop should the taps swing to and fro; going up to 66 needs 4 taps and
        // coming back to 1 needs 8.
        for (int taps = 0; taps < 20; ++taps) {
            const auto tap = app::autoplay::NextRaiseTap(selected, wanted, buttons);
            if (!tap) break;
            // The total stays within 0 to 100, so on the way down a tap of -10 at 6 gives 0 and
            // not -4.
            selected = std::clamp(selected + *tap, 0, 100);
        }
        EXPECT_EQ(selected, wanted);
    }
}

TEST(BiddingStrategyTest, RaiseButtonLabelsGiveTheirAmounts) {
    EXPECT_EQ(app::autoplay::RaiseAmount("+50"), 50);
    EXPECT_EQ(app::autoplay::RaiseAmount("-10"), -10);
    // The minus may also be a multi-byte character. The literal is split because a hex escape
    // takes in every hex digit after it and would swallow the 10.
    EXPECT_EQ(app::autoplay::RaiseAmount("\xE2\x88\x92"
                                         "10"),
              -10);
    // Without a leading sign a label is no raise, even if it holds a number.
    EXPECT_EQ(app::autoplay::RaiseAmount("BID"), std::nullopt);
    EXPECT_EQ(app::autoplay::RaiseAmount("$10"), std::nullopt);
}

TEST(SignInChoiceTest, TheCheapestUnsignedAuctionTheCoinsCoverIsChosen) {
    using app::autoplay::CatalogueRow;
    testing_support::TestWorld world;
    // One button serves all the rows, as the choice depends on whether a row has one and not on
    // which it is.
    engine::ui::RectTransform* button = &engine::ui::CreateElement(world.scene(), "Button");
    const std::vector<CatalogueRow> rows{
        {"Signed Before", 20, "SIGN OUT", button},
        {"Dear", 600, "SIGN IN", button},
        {"Cheap", 35, "SIGN IN", button},
        {"Cheap Too", 35, "SIGN IN", button},
        {"No Price", std::nullopt, "SIGN IN", button},
        {"Hidden Button", 10, "SIGN IN", nullptr},
        {"Mid", 120, "sign in", button},
    };
    // The answer is an index into rows. The row at 10 has no button and the one at 20 is already
    // signed, which leaves two at 35, and the earlier one wins.
    EXPECT_EQ(app::autoplay::CheapestAffordableRow(rows, 500), 2u);
    // The sign-in and a first bid at the opening price.
    EXPECT_EQ(app::autoplay::CheapestAffordableRow(rows, 70), 2u);
    // Signing in for 35 and bidding 35 takes 70 coins, so 69 is one short, and the other open rows
    // cost more.
    EXPECT_EQ(app::autoplay::CheapestAffordableRow(rows, 69), std::nullopt);
    const std::vector<CatalogueRow> expensive{{"Mid", 120, "SIGN IN", button},
                                              {"Dear", 600, "SIGN IN", button}};
    EXPECT_EQ(app::autoplay::CheapestAffordableRow(expensive, 500), 0u);
    // With 409 coins a sign-in at 326 leaves 83, which cannot bid: coins are earned first.
    const std::vector<CatalogueRow> left{{"Contractor Bay", 326, "SIGN IN", button}};
    EXPECT_EQ(app::autoplay::CheapestAffordableRow(left, 409), std::nullopt);
    // With the largest int as the coins, price rules nothing out and the row is taken.
    EXPECT_EQ(app::autoplay::CheapestAffordableRow(left, std::numeric_limits<int>::max()), 0u);
}

}  // namespace
