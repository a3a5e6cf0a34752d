/*
 * Follows the next-step hint through one sale, from an empty start over winning and loading to
 * everything sold. The test changes the shared game state by hand, and Shown() then lets the hint
 * poll that state and returns the visible line. The steps build on one another, so their order
 * cannot be changed freely.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/auction/AuctionManager.h"
#include "game/common/PopupManager.h"
#include "game/guide/NextStepHint.h"
#include "game/shop/SaleLedger.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "game/storage/interaction/GameInteractions.h"
#include "tests/support/TestWorld.h"

namespace {

// The hint on its pill, with the game's state set by hand between polls.
class NextStepHintTest : public testing::Test {
protected:
    NextStepHintTest() {
        engine::GameObject& hud = world.Create("HUD");
        pill = &world.Create("Pill", &hud.transform());
        text = &world.Create("Text", &pill->transform()).AddComponent<engine::ui::Text>();
        // The hint sits on the HUD, not on the pill, so hiding the pill does not switch off the
        // component that has to show it again.
        hud.AddComponent<NextStepHint>().hintTxt = text;
        world.Step();
    }

    // The line as the player sees it after the next poll; empty when hidden.
    std::string Shown() {
        // Runs slightly longer than one poll interval, so at least one poll falls after the latest
        // change of state.
        world.StepSeconds(NextStepHint::kPollSeconds + 0.05);
        return pill->activeSelf() ? text->text() : "";
    }

    testing_support::TestWorld world;
    engine::GameObject* pill = nullptr;
    engine::ui::Text* text = nullptr;
};

TEST_F(NextStepHintTest, AfterAWinItSaysLoadTheItemsThenDriveToTheShopUntilTheSaleIsDone) {
    EXPECT_EQ(Shown(), "") << "nothing to say before a unit is won";

    // With a purchase on record and nothing collected yet, the hint asks for loading. The first
    // collectable below turns it into the drive to the shop.
    SaleLedger::Instance().RecordPurchase(107);
    EXPECT_EQ(Shown(), NextStepHint::kLoadItems);

    auto& item = world.Create("Clock").AddComponent<Collectable>();
    DataManager::Instance().collectables->emplace_back(&item);
    EXPECT_EQ(Shown(), NextStepHint::kDriveToShop) << "the items were loaded into the pickup";

    AuctionManager::Instance().isAuctionInProgress = true;
    EXPECT_EQ(Shown(), "") << "quiet while another auction runs";
    AuctionManager::Instance().isAuctionInProgress = false;
    EXPECT_EQ(Shown(), NextStepHint::kDriveToShop);

    engine::GameObject& interactionsObject = world.Create("Interactions");
    auto& interactions = interactionsObject.AddComponent<GameInteractions>();
    engine::GameObject& tip = world.Create("Tip", &interactionsObject.transform());
    // The tip object starts out active, so it silences the hint as soon as the popups know this
    // panel.
    interactions.txtGameguide = &tip.AddComponent<engine::ui::Text>();
    PopupManager::Instance().interactions = &interactions;
    EXPECT_EQ(Shown(), "") << "the tutorial's tip says what to do";
    tip.SetActive(false);
    EXPECT_EQ(Shown(), NextStepHint::kDriveToShop) << "back once the tip is gone";

    SaleLedger::Instance().Close();
    EXPECT_EQ(Shown(), "") << "everything sold";
}

}  // namespace
