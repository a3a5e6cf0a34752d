/*
 * Drives the shop screen from opening to the last sale and checks the grid, the detail panel, the
 * coins and the stock together. Stocked items go into the data manager's list, opening the screen
 * assigns them to cells in that order, and the panel sells the item of its selected cell. A sale
 * therefore touches the stock list, the cell order, the panel and the coin balance, and the tests
 * look at each of them. Stepping the world after a sale or an activation lets deferred work finish
 * before the result is read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/shop/ItemCell.h"
#include "game/shop/ItemCellDetail.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "game/storage/interaction/GameInteractions.h"
#include "game/storage/interaction/RaySystem.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Quality = ItemDetails::ItemQuality;

// A closed shop screen with `cells` grid cells and its detail panel, and an empty stock.
class ShopScreenTest : public ::testing::Test {
protected:
    // Builds the screen by hand, wiring each cell and panel text that a scene would otherwise
    // supply. Cells are added to the list in creation order, so list order and sibling order agree
    // at the start.
    explicit ShopScreenTest(int cells = 8) {
        engine::GameObject& screenObject = world.Create("ShopScreen");
        screen = &screenObject.AddComponent<ShopScreen>();
        engine::GameObject& grid = world.Create("Grid", &screenObject.transform());
        for (int i = 0; i < cells; ++i) {
            engine::GameObject& cellObject = world.Create("Cell " + std::to_string(i), &grid.transform());
            auto& cell = cellObject.AddComponent<ItemCell>();
            cell.icon = &world.Create("Icon", &cellObject.transform()).AddComponent<engine::ui::RawImage>();
            screen->itemCell.emplace_back(&cell);
        }
        engine::GameObject& detailObject = world.Create("CellDetail", &screenObject.transform());
        detail = &detailObject.AddComponent<ItemCellDetail>();
        detail->title = &world.Create("title", &detailObject.transform()).AddComponent<engine::ui::Text>();
        detail->price = &world.Create("price", &detailObject.transform()).AddComponent<engine::ui::Text>();
        detail->quality =
            &world.Create("quality", &detailObject.transform()).AddComponent<engine::ui::Text>();
        screen->cellDetail = detail;
        // The screen is switched off before the first step, so a test decides when it opens and
        // can stock items first.
        screenObject.SetActive(false);
        world.Step();
        // Every coin total expected below starts from these 100 coins, unless a test sets its own
        // balance.
        VelmoraSDKSlim::StorageManager::Instance().SetCoinsAmount(100);
    }

    // Adds an item at the end of the stock, so the order of calls is the order the grid is
    // expected to show.
    Collectable& Stock(std::string name, int price, Quality quality = Quality::Good) {
        auto& item = world.Create(name).AddComponent<Collectable>();
        item.itemDetails.itemName = std::move(name);
        item.itemDetails.itemPrice = price;
        item.itemDetails.itemQuality = quality;
        // The texture takes its name from the item details because the parameter has already been
        // moved from.
        item.itemDetails.icon = std::make_shared<engine::Texture>(item.itemDetails.itemName, 8, 8);
        DataManager::Instance().collectables->emplace_back(&item);
        return item;
    }

    void Open() {
        screen->gameObject().SetActive(true);
        world.Step();
    }

    // The items of the shown cells, in the cells' list order.
    std::vector<std::string> ShownItems() const {
        std::vector<std::string> names;
        for (const auto& cell : screen->itemCell) {
            // A shown cell must hold an item, as it is dereferenced here without a check. Hidden
            // cells are skipped and may hold none.
            if (cell->gameObject().activeSelf()) names.push_back(cell->collectable->itemDetails.itemName);
        }
        return names;
    }

    int Coins() const { return VelmoraSDKSlim::StorageManager::Instance().CoinsAmount(); }

    testing_support::TestWorld world;
    ShopScreen* screen = nullptr;
    ItemCellDetail* detail = nullptr;
};

TEST_F(ShopScreenTest, OpeningListsTheStockInOrderAndDetailsTheFirstItem) {
    Collectable& clock = Stock("Clock", 20);
    Stock("Guitar", 120);
    Open();

    EXPECT_EQ(ShownItems(), (std::vector<std::string>{"Clock", "Guitar"}));
    EXPECT_EQ(screen->itemCell[0]->icon->texture(), clock.itemDetails.icon.get());
    EXPECT_FALSE(screen->itemCell[2]->gameObject().activeSelf());
    EXPECT_TRUE(detail->gameObject().activeSelf());
    EXPECT_EQ(detail->title->text(), "Clock");
    EXPECT_EQ(detail->price->text(), "$20");
    EXPECT_EQ(detail->sellAmount, 20);
}

TEST_F(ShopScreenTest, ASaleNearTheCoinLimitStopsAtTheLimitInsteadOfWrapping) {
    constexpr int kLimit = std::numeric_limits<int>::max();
    // There is room for 50 more coins and the item costs 450, so a plain int addition would
    // overflow by 400.
    VelmoraSDKSlim::StorageManager::Instance().SetCoinsAmount(kLimit - 50);
    Stock("Safe", 450);
    Open();

    detail->SellItem();
    world.Step();

    EXPECT_EQ(Coins(), kLimit);
}

TEST_F(ShopScreenTest, SellingCreditsTheShownPriceAndKeepsCellsInStockOrder) {
    Stock("Clock", 20);
    engine::Ref<Collectable> guitar = &Stock("Guitar", 120);
    Stock("Safe", 450);
    Open();
    // This refers to the cell itself and not to its place in the list, because the sale moves the
    // cell away from index 1.
    ItemCell& guitarCell = *screen->itemCell[1];

    guitarCell.SelectCell();
    EXPECT_EQ(detail->price->text(), "$120");
    detail->SellItem();
    world.Step();

    // The starting 100 coins plus the 120 shown on the panel.
    EXPECT_EQ(Coins(), 220);
    EXPECT_FALSE(guitar);
    EXPECT_EQ(DataManager::Instance().collectables->size(), 2u);
    EXPECT_EQ(ShownItems(), (std::vector<std::string>{"Clock", "Safe"}));
    // The emptied cell goes to the end of the list and also becomes the last child of the grid.
    // Both orders have to change together, or the layout on screen would no longer match the list.
    EXPECT_EQ(screen->itemCell.back(), &guitarCell);
    EXPECT_FALSE(guitarCell.gameObject().activeSelf());
    EXPECT_EQ(guitarCell.transform().GetSiblingIndex(), guitarCell.transform().parent()->childCount() - 1);
    EXPECT_TRUE(detail->gameObject().activeSelf());
    EXPECT_EQ(detail->title->text(), "Clock");

    // The panel already shows the clock, so no selection is needed. After that sale index 0 holds
    // the cell of the item priced 450, without a step in between, and the total becomes 220 + 20 +
    // 450 = 690.
    detail->SellItem();
    screen->itemCell[0]->SelectCell();
    detail->SellItem();
    world.Step();
    EXPECT_EQ(Coins(), 690);
    EXPECT_TRUE(DataManager::Instance().collectables->empty());
    EXPECT_TRUE(ShownItems().empty());
    EXPECT_FALSE(detail->gameObject().activeSelf());
}

TEST_F(ShopScreenTest, ASoldItemIsDestroyedAndCannotBeSoldTwice) {
    engine::Ref<Collectable> clock = &Stock("Clock", 20);
    Open();
    ItemCell& cell = *screen->itemCell[0];
    detail->SellItem();
    world.Step();
    EXPECT_FALSE(clock);

    // The panel of the sold item is pressed again (it was shown again by hand).
    detail->gameObject().SetActive(true);
    // The panel is pointed back at the cell whose item is gone. The balance must stay at 100 + 20,
    // so a press without an item credits nothing.
    detail->itemCell = &cell;
    detail->SellItem();
    EXPECT_EQ(Coins(), 120);
}

TEST_F(ShopScreenTest, AnEmptyStockShowsNoCellAndNoPanel) {
    // The panel is switched on beforehand, so finding it hidden shows that opening an empty shop
    // turns it off.
    detail->gameObject().SetActive(true);
    Open();
    EXPECT_TRUE(ShownItems().empty());
    EXPECT_FALSE(detail->gameObject().activeSelf());
}

TEST_F(ShopScreenTest, QualityShowsTheMemberName) {
    // Each item is named after its quality, which lets the loop below work out the expected text
    // from the item itself. The five items fit into the eight cells, so every quality is reached.
    for (Quality quality : {Quality::Unknown, Quality::New, Quality::Good, Quality::Old, Quality::Broken})
        Stock(std::string(engine::EnumName(quality)) + " item", 5, quality);
    Open();
    for (const auto& cell : screen->itemCell) {
        if (!cell->gameObject().activeSelf()) continue;
        cell->SelectCell();
        EXPECT_EQ(detail->quality->text() + " item", cell->collectable->itemDetails.itemName);
    }
}

TEST_F(ShopScreenTest, ItemsBeyondTheGridAreListedAfterSalesWhenReopened) {
    // Ten items meet eight cells: items 0 to 7 are shown and the last two wait in the stock. The
    // prices run from 10 to 19, so each sale can be told apart by its amount.
    for (int i = 0; i < 10; ++i)
        Stock("Item " + std::to_string(i), 10 + i);
    Open();
    ASSERT_EQ(ShownItems().size(), 8u);
    EXPECT_EQ(ShownItems().back(), "Item 7");

    // No cell is selected between the sales. The panel moves on to the next item by itself, which
    // is why 10 and then 11 coins are credited.
    detail->SellItem();
    detail->SellItem();
    world.Step();
    // Two of the eight cells are now empty. The waiting items do not move up while the screen
    // stays open; only the reopening below fills the grid again.
    EXPECT_EQ(ShownItems().size(), 6u);
    EXPECT_EQ(Coins(), 100 + 10 + 11);

    screen->CloseScreen();
    world.Step();
    EXPECT_FALSE(screen->gameObject().activeSelf());
    Open();
    std::vector<std::string> expected;
    for (int i = 2; i < 10; ++i)
        expected.push_back("Item " + std::to_string(i));
    EXPECT_EQ(ShownItems(), expected);
}

TEST_F(ShopScreenTest, TheShopVolumeOpensTheScreenAndSwitchesTheLookRayOff) {
    auto& popups = world.Create("Popups").AddComponent<PopupManager>();
    popups.shopScreen = screen;
    auto& interactions = world.Create("Interactions").AddComponent<GameInteractions>();
    popups.interactions = &interactions;
    auto& player = world.Create("Player").AddComponent<PlayerManager>();
    auto& ray = world.Create("Camera").AddComponent<RaySystem>();
    player.raySystem = &ray;
    engine::GameObject& volume = world.Create("Shop Volume");
    auto& shop = volume.AddComponent<ShopManager>();
    engine::GameObject& marker = world.Create("Shop Marker");
    shop.locationPoint = &marker.transform();
    Stock("Clock", 20);
    // Components get their first frame here, before the shop is entered, with all references
    // already set.
    world.Step();

    // The enter and exit handlers are called directly, so this test needs no collider and no
    // moving body.
    shop.OnEnter(volume);
    world.Step();
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_EQ(ShownItems(), std::vector<std::string>{"Clock"});
    EXPECT_FALSE(ray.enabled());

    // The interactions are hidden by hand, so finding them active after the exit shows that
    // leaving the shop brings them back.
    interactions.gameObject().SetActive(false);
    shop.OnExit(volume);
    world.Step();
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_TRUE(ray.enabled());
    EXPECT_TRUE(interactions.gameObject().activeSelf());
}

}  // namespace
