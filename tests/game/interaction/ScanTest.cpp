/*
 * Checks the panel that reveals an item's details after the mouse button is held still for two
 * seconds. ShowDetails opens or closes the panel for an item; while it is open, each frame
 * advances the hold, and movement or release starts it again. Input is only reported to the
 * engine, so a frame has to run before the panel can react to it. Times are checked just before
 * and just after the two-second mark.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/storage/interaction/ItemInteractionUI.h"
#include "tests/support/TestWorld.h"

namespace {

// The item panel with its detail texts, hints and scanning effect, and the mouse at (500, 500).
class ScanTest : public ::testing::Test {
protected:
    ScanTest() {
        engine::ui::RectTransform& root = engine::ui::CreateElement(world.scene(), "ItemPanel");
        ui = &root.gameObject().AddComponent<ItemInteractionUI>();
        engine::ui::RectTransform& details = engine::ui::CreateElement(world.scene(), "Details", &root);
        ui->detailsHolder = &details.gameObject();
        ui->itemName = &engine::ui::Label(details, "Name", "");
        ui->itemtype = &engine::ui::Label(details, "Type", "");
        ui->itemPrice = &engine::ui::Label(details, "Price", "");
        ui->itemCategory = &engine::ui::Label(details, "Category", "");
        ui->itemQuality = &engine::ui::Label(details, "Quality", "");
        ui->instantSellMasage = &world.Create("InstantSellHint", &root);
        ui->pickUpMasage = &world.Create("PickUpHint", &root);
        ui->scanMassage = &world.Create("ScanHint", &root);
        ui->scanObject = &world.Create("Scanning", &root);
        // Starts hidden, so the tests can tell that ShowDetails itself brings the panel up.
        root.gameObject().SetActive(false);

        lamp.itemName = "Brass Lamp";
        lamp.itemType = ItemDetails::ItemType::Rare;
        lamp.itemPrice = 120;
        lamp.itemCategory = ItemDetails::ItemCategory::Furniture;
        lamp.itemQuality = ItemDetails::ItemQuality::Good;
        // Gives the pointer a known position one frame before any press, so that the first hold
        // does not begin with a jump.
        input().ReportMouseMove({500.0f, 500.0f});
        world.Step();
    }

    engine::Input& input() { return world.engine().input(); }
    void Press() { input().ReportMouseButton(0, true); }
    void Release() { input().ReportMouseButton(0, false); }
    // Reads the object's own flag and not its parent's, so a hint can count as shown while the
    // whole panel is hidden.
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }

    testing_support::TestWorld world{{.frameSeconds = 0.025}};
    ItemInteractionUI* ui = nullptr;
    ItemDetails lamp;
};

TEST_F(ScanTest, HoldingStillForTwoSecondsRevealsTheDetails) {
    ui->ShowDetails(lamp, true);
    EXPECT_TRUE(ui->gameObject().activeSelf());
    EXPECT_TRUE(Shown(ui->scanMassage));
    EXPECT_FALSE(Shown(ui->detailsHolder));
    EXPECT_TRUE(Shown(ui->pickUpMasage));
    EXPECT_TRUE(Shown(ui->instantSellMasage));

    Press();
    world.StepSeconds(1.9);
    EXPECT_TRUE(Shown(ui->scanObject));
    EXPECT_FALSE(ui->scanCompleted);
    // 1.9 + 0.15 = 2.05 s, just past the two seconds.
    world.StepSeconds(0.15);
    ASSERT_TRUE(ui->scanCompleted);
    EXPECT_TRUE(Shown(ui->detailsHolder));
    EXPECT_FALSE(Shown(ui->scanMassage));
    EXPECT_FALSE(Shown(ui->scanObject));
    EXPECT_EQ(ui->itemName->text(), "Brass Lamp");
    EXPECT_EQ(ui->itemtype->text(), "Rare");
    EXPECT_EQ(ui->itemPrice->text(), "120");
    EXPECT_EQ(ui->itemCategory->text(), "Furniture");
    EXPECT_EQ(ui->itemQuality->text(), "Good");
}

TEST_F(ScanTest, MovingThePointerMoreThanAPixelRestartsTheHold) {
    struct Case {
        float moveBy;
        bool completedAfterTwoSeconds;
    };
    // Moved by 1 pixel, the hold runs on and is complete at 2.05 s. Moved by 2, it starts again at
    // 1.0 s, stands at 1.05 s at the first check and completes by the second.
    for (const Case c : {Case{1.0f, true}, Case{2.0f, false}}) {
        SCOPED_TRACE(c.moveBy);
        // Closing the panel forgets the scan of the previous case, whose completed state would
        // otherwise carry over.
        ui->ShowDetails(lamp, false);
        ui->ShowDetails(lamp, true);
        input().ReportMouseMove({500.0f, 500.0f});
        Press();
        world.StepSeconds(1.0);
        input().ReportMouseMove({500.0f + c.moveBy, 500.0f});
        world.StepSeconds(1.05);
        EXPECT_EQ(ui->scanCompleted, c.completedAfterTwoSeconds);
        world.StepSeconds(1.0);
        EXPECT_TRUE(ui->scanCompleted);
        Release();
        // Lets the release be seen in a frame of its own, so the next case begins with a new
        // press.
        world.Step();
    }
}

TEST_F(ScanTest, ReleasingEarlyStartsTheNextHoldFromZero) {
    ui->ShowDetails(lamp, true);
    Press();
    world.StepSeconds(1.5);
    Release();
    // Without this frame the release and the next press would fall together and the break in the
    // hold could go unnoticed.
    world.Step();
    EXPECT_FALSE(Shown(ui->scanObject));
    Press();
    // The two holds add up to 3 s, so the scan would be complete if the first had been kept.
    world.StepSeconds(1.5);
    EXPECT_FALSE(ui->scanCompleted);
}

TEST_F(ScanTest, MovingOffAnItemForgetsItsScan) {
    ui->ShowDetails(lamp, true);
    Press();
    world.StepSeconds(2.1);
    ASSERT_TRUE(ui->scanCompleted);
    Release();
    world.Step();
    ui->ShowDetails(lamp, false);
    EXPECT_FALSE(ui->gameObject().activeSelf());
    // The same item again: a completed scan is not remembered per item, so it has to be scanned
    // anew.
    ui->ShowDetails(lamp, true);
    EXPECT_FALSE(ui->scanCompleted);
    EXPECT_TRUE(Shown(ui->scanMassage));
    EXPECT_FALSE(Shown(ui->detailsHolder));
}

TEST_F(ScanTest, AnInstantSellItemShowsNeitherHint) {
    // An ordinary item shows both hints, as the first test checks; this flag alone takes them
    // away.
    lamp.instantSell = true;
    ui->ShowDetails(lamp, true);
    EXPECT_FALSE(Shown(ui->instantSellMasage));
    EXPECT_FALSE(Shown(ui->pickUpMasage));
}

}  // namespace
