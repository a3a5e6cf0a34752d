/*
 * Builds the shop screen on a canvas, stocks it through the shared DataManager and works it by
 * pressing its buttons. The screen starts inactive, so a test stocks its items first and then
 * opens it, which gives the screen a frame to fill its cells. Selling is followed from the button
 * to the coin balance in the StorageManager and back to the layout of the remaining cells.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/interface/ShopScreenBuilder.h"
#include "content/ui/GameSprites.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/shop/ItemCell.h"
#include "game/shop/ItemCellDetail.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::ui::FindDeepChild;

class ShopScreenBuilderTest : public ::testing::Test {
protected:
    ShopScreenBuilderTest() {
        world.engine().services().Register(std::make_unique<content::GameSprites>());
        engine::ui::Canvas& canvas =
            engine::ui::MakeCanvas(world.scene(), "Canvas", {1920.0f, 1080.0f}, 0.5f);
        screen = &content::BuildShopScreen(canvas.transform());
        world.Step();
        // The balance belongs to a singleton and not to this test's world. Starting from 0 makes
        // the 120 coins after the sale exactly the guitar's price.
        VelmoraSDKSlim::StorageManager::Instance().SetCoinsAmount(0);
    }

    // Creates an item with its own icon texture and adds it to the shared collectables. The object
    // is created before the name is moved into the details; after the move the parameter can't be
    // relied on, so the texture takes its name from the details.
    Collectable& Stock(std::string name, int price) {
        auto& item = world.Create(name).AddComponent<Collectable>();
        item.itemDetails.itemName = std::move(name);
        item.itemDetails.itemPrice = price;
        item.itemDetails.itemQuality = ItemDetails::ItemQuality::New;
        item.itemDetails.icon = std::make_shared<engine::Texture>(item.itemDetails.itemName, 16, 16);
        DataManager::Instance().collectables->emplace_back(&item);
        return item;
    }

    void Open() {
        screen->gameObject().SetActive(true);
        world.Step();
    }

    // Looks a component up by type and object name below the screen. It uses EXPECT because ASSERT
    // contains a plain return, which does not compile in a function that returns a reference.
    template <class T>
    T& Part(std::string_view name) {
        T* found = FindDeepChild<T>(screen->transform(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    testing_support::TestWorld world;
    ShopScreen* screen = nullptr;
};

TEST_F(ShopScreenBuilderTest, StartsClosedWithAGridOfAtLeastEightCells) {
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_GE(screen->itemCell.size(), 8u);
    EXPECT_TRUE(screen->cellDetail);
    Open();
    // With nothing stocked the hint takes the place of the item details.
    EXPECT_TRUE(Part<engine::ui::Text>("EmptyHint").gameObject().activeSelf());
    EXPECT_FALSE(screen->cellDetail->gameObject().activeSelf());
}

TEST_F(ShopScreenBuilderTest, CellsShowTheIconsAndTheButtonsSellAndClose) {
    Collectable& clock = Stock("Clock", 20);
    Stock("Guitar", 120);
    Collectable& safe = Stock("Safe", 450);
    Open();
    EXPECT_FALSE(Part<engine::ui::Text>("EmptyHint").gameObject().activeSelf());
    auto& cell0 = *FindDeepChild(screen->transform(), "Cell 0");
    // No cell has been pressed yet, so the first icon and title found must belong to the clock,
    // the first item stocked.
    EXPECT_EQ(Part<engine::ui::RawImage>("Icon").texture(), clock.itemDetails.icon.get());
    EXPECT_EQ(Part<engine::ui::Text>("title").text(), "Clock");

    // No frame runs between this press and the checks, so selecting a cell has to update the price
    // and quality at once.
    Part<engine::ui::Button>("Cell 1").Press();
    EXPECT_EQ(Part<engine::ui::Text>("price").text(), "$120");
    EXPECT_EQ(Part<engine::ui::Text>("quality").text(), "New");
    Part<engine::ui::Button>("SellButton").Press();
    world.Step();
    EXPECT_EQ(VelmoraSDKSlim::StorageManager::Instance().CoinsAmount(), 120);
    EXPECT_EQ(Part<engine::ui::Text>("title").text(), "Clock");

    // The cell of the safe closes the gap the sold guitar left.
    auto& safeCell = static_cast<engine::ui::RectTransform&>(*FindDeepChild(screen->transform(), "Cell 2"));
    // The sold cell has left the list, so the object still named "Cell 2" now sits at index 1.
    EXPECT_EQ(screen->itemCell[1]->collectable, &safe);
    EXPECT_GT(safeCell.anchoredPosition().x,
              static_cast<engine::ui::RectTransform&>(cell0).anchoredPosition().x);
    EXPECT_FLOAT_EQ(safeCell.anchoredPosition().y,
                    static_cast<engine::ui::RectTransform&>(cell0).anchoredPosition().y);
    // On the same row as cell 0, to its right and less than 300 units along, the safe has moved up
    // beside the clock.
    EXPECT_LT(safeCell.anchoredPosition().x, 300.0f);

    Part<engine::ui::Button>("CloseButton").Press();
    world.Step();
    EXPECT_FALSE(screen->gameObject().activeSelf());
}

}  // namespace
