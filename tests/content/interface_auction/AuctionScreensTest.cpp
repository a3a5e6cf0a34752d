/*
 * Builds the auction catalogue and the auction screens on a canvas, connects them to a manager
 * with eight made-up auctions, and checks wiring, layout and taps. The fixture joins the parts
 * through PopupManager, then runs one frame. Tests switch on the screen they need, step the world
 * where positions or texts must be current, and tap elements found by name. Results are read from
 * the manager, the coin storage and the active state of the screens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/interface/AuctionScreens.h"
#include "content/ui/GameSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPanel.h"
#include "game/auction/AuctionScreen.h"
#include "game/auction/AuctionUi.h"
#include "game/common/PopupManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::ui::RectTransform;

// Used both for the rows built and for the auctions added, so that each row has an auction to
// show.
constexpr int kRows = 8;

// The catalogue and the auction screens on the game's landscape canvas, in a 1280 x 720 window, pressed
// through the pointer as a player (or the autoplay bot) presses them.
class AuctionScreensTest : public ::testing::Test {
protected:
    AuctionScreensTest() {
        world.engine().screen().SetSize(1280, 720);
        world.engine().services().Register(std::make_unique<content::GameSprites>());
        // Canvas and window have the same shape, so both axes give one scale: 1280 / 1920 = 720 /
        // 1080 = 2/3. A size on the canvas is two thirds of that on screen.
        engine::ui::Canvas& canvas =
            engine::ui::MakeCanvas(world.scene(), "Canvas", {1920.0f, 1080.0f}, 0.5f);
        catalogue = &content::BuildAuctionCatalogue(canvas.transform(), kRows);
        ui = &content::BuildAuctionUi(canvas.transform());
        manager = &world.Create("AuctionManager").AddComponent<AuctionManager>();
        auto& popups = world.Create("PopupManager").AddComponent<PopupManager>();
        popups.auctionScreen = catalogue;
        popups.auctionUi = ui;
        // Opening prices run 25, 125, 225 up to 725, and integer division puts the rows in pairs
        // on tiers 0, 0, 1, 1, 2, 2, 3, 3. The tests below work out their expected values from
        // these two formulas.
        for (int i = 0; i < kRows; ++i) {
            AuctionDetail detail;
            detail.signInDetails.placeName = "Riverside Self Storage " + std::to_string(i);
            detail.signInDetails.openingPrice = 25 + 100 * i;
            detail.auctionTier = static_cast<AuctionDetail::AuctionTier>(i / 2);
            manager->auctionDetail.push_back(detail);
        }
        // The auction list is complete before this first frame runs.
        world.Step();
    }

    // Searches below the given root at any depth. Passing a single row as root matters for names
    // such as "button", which every row has. The cast is unchecked, so the name must belong to a
    // UI element.
    RectTransform& Element(const engine::Transform& root, const std::string& name) {
        auto* element = static_cast<RectTransform*>(engine::ui::FindDeepChild(root, name));
        EXPECT_NE(element, nullptr) << name;
        return *element;
    }

    // A tap in the middle of the named element.
    void Tap(const engine::Transform& root, const std::string& name) {
        world.ClickAt(Element(root, name).ScreenRect().center());
    }

    // Allows half a pixel on each side for rounding: with an outer edge at 0, an inner edge at
    // -0.3 still counts as inside and one at -0.6 does not.
    static bool Inside(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
               inner.y >= outer.y - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
    }
    // The comparisons are strict, so neighbours that only touch do not overlap: a row ending at
    // 100 and another starting at 100 pass.
    static bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }

    testing_support::TestWorld world;
    // These point to objects living in the world's scene and own nothing; the constructor sets
    // them before a test body runs.
    AuctionScreen* catalogue = nullptr;
    AuctionUi* ui = nullptr;
    AuctionManager* manager = nullptr;
};

TEST_F(AuctionScreensTest, EveryRowIsWiredAndFitsTheWindow) {
    ASSERT_EQ(catalogue->auctionPanels.size(), static_cast<std::size_t>(kRows));
    catalogue->gameObject().SetActive(true);
    // A frame must pass after the catalogue is switched on, before its rectangles and texts are
    // read.
    world.Step();
    const engine::ui::Rect window = Element(catalogue->transform(), "Window").ScreenRect();
    EXPECT_TRUE(Inside(window, {0.0f, 0.0f, 1280.0f, 720.0f}));

    for (int i = 0; i < kRows; ++i) {
        const AuctionPanel& row = *catalogue->auctionPanels[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.gameObject().name(), "AuctionPanel " + std::to_string(i));
        ASSERT_TRUE(row.auctionTitle && row.openingPrice && row.auctionStatusText && row.auctionLvl &&
                    row.button);
        EXPECT_EQ(row.button->gameObject().name(), "button");
        const auto* label = row.button->GetChild(0)->gameObject().GetComponent<engine::ui::Text>();
        ASSERT_NE(label, nullptr) << "the button's first child is its label";
        EXPECT_EQ(label->text(), "SIGN IN");
        // Players see tiers counted from 1: rows 0 and 1 read "1", rows 6 and 7 read "4".
        EXPECT_EQ(row.auctionLvl->text(), std::to_string(i / 2 + 1));
        EXPECT_TRUE(Inside(static_cast<RectTransform&>(row.transform()).ScreenRect(), window)) << i;
        // Comparing only with earlier rows covers each pair once, 28 pairs for eight rows, and
        // never compares a row with itself.
        for (int j = 0; j < i; ++j) {
            const auto& other = static_cast<RectTransform&>(catalogue->auctionPanels[j]->transform());
            EXPECT_FALSE(
                Overlap(static_cast<RectTransform&>(row.transform()).ScreenRect(), other.ScreenRect()))
                << i << " overlaps " << j;
        }
    }
}

TEST_F(AuctionScreensTest, TappingARowSignsInAndCloseHidesTheCatalogue) {
    // Enough coins for the sign-in below: row 3 opens at 25 + 100 * 3 = 325, which leaves 675.
    VelmoraSDKSlim::StorageManager::Instance().SetCoinsAmount(1000);
    catalogue->gameObject().SetActive(true);
    world.Step();
    Tap(catalogue->auctionPanels[3]->transform(), "button");
    EXPECT_TRUE(manager->isAuctionInProgress);
    EXPECT_EQ(VelmoraSDKSlim::StorageManager::Instance().CoinsAmount(), 1000 - 325);
    EXPECT_FALSE(catalogue->gameObject().activeSelf());

    // Signing in has just closed the catalogue, so it is opened again to give the close button
    // something to hide.
    catalogue->gameObject().SetActive(true);
    world.Step();
    Tap(catalogue->transform(), "CloseButton");
    EXPECT_FALSE(catalogue->gameObject().activeSelf());
}

TEST_F(AuctionScreensTest, TheRaiseButtonsMoveTheChosenRaise) {
    // Stops here if a reference is unset, since the lines below go through several of them.
    ASSERT_TRUE(ui->startScreen && ui->auctionScreen && ui->loseScreen && ui->timerBid && ui->highestBidTxt &&
                ui->playerBidTxt && ui->leaveAuctionStart && ui->leaveAuctionScreen);
    EXPECT_FALSE(ui->startScreen->activeSelf());
    EXPECT_FALSE(ui->auctionScreen->activeSelf());
    EXPECT_FALSE(ui->loseScreen->activeSelf());

    // Opened directly, without an auction running: the raise buttons are tested on their own.
    ui->auctionScreen->SetActive(true);
    world.Step();
    // The sum is 50 + 10 + 10 - 10 + 5 + 1 = 66. "Raise +10" is pressed twice to show that presses
    // add up, and "Raise -10" takes one of them back.
    for (const char* name : {"Raise +50", "Raise +10", "Raise +10", "Raise -10", "Raise +5", "Raise +1"})
        Tap(ui->transform(), name);
    EXPECT_EQ(ui->amountInPlayerBid, 66);
    EXPECT_EQ(ui->playerBidTxt->text(), "$66");
    EXPECT_NE(engine::ui::FindDeepChild(ui->transform(), "Bid"), nullptr);

    Tap(ui->transform(), "leaveAuctionScreen");
    EXPECT_FALSE(ui->auctionScreen->activeSelf());
}

TEST_F(AuctionScreensTest, TheStartScreenKeepsItsButtonsOnScreen) {
    // The screen starts hidden, so it is switched on and given a frame before its buttons are
    // measured.
    ui->startScreen->SetActive(true);
    world.Step();
    for (const char* name : {"Start", "leaveAuctionStart"}) {
        EXPECT_TRUE(Inside(Element(ui->transform(), name).ScreenRect(), {0.0f, 0.0f, 1280.0f, 720.0f}))
            << name;
    }
    Tap(ui->transform(), "leaveAuctionStart");
    EXPECT_FALSE(ui->startScreen->activeSelf());
}

}  // namespace
