/*
 * Checks what happens to the goods in a storage unit when its auction is lost or won. The fixture
 * extends the common rig with a room, a door and a registered contents template, which both
 * auctions name. Arrival fills the room; leaving empties it and closes the door, while winning
 * hands the items over and leaves the door open. The last test repeats auctions at a won site to
 * show that new contents do not disturb the old ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/storage/Collectable.h"
#include "game/storage/Shutter.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/StorageRoom.h"
#include "tests/game/auction/AuctionRig.h"

namespace {

using auction_test::AuctionRig;

constexpr const char* kContents = "Contents/Test Boxes";

// The site's real storage unit behind a roll-up door; both rows of the catalogue are held there, with a
// contents template of two rare items (their prices are drawn from a wide band, so a re-pricing shows).
struct UnitRig : AuctionRig {
    // The rig's constructor has already run here, so the manager, its auctions and the site exist.
    // The template is registered before a test can sign in, as arrival needs it.
    UnitRig() {
        engine::Engine::Get().resources().RegisterTemplate(
            kContents, [](engine::Scene& scene) -> engine::GameObject& {
                // Runs for each instance asked for and builds fresh objects, so two auctions never
                // share a pack or its items.
                engine::GameObject& root = scene.CreateGameObject("Test Boxes");
                auto& pack = root.AddComponent<StorageItemPack>();
                for (int i = 0; i < 2; ++i) {
                    engine::GameObject& item = scene.CreateGameObject("Box", &root.transform());
                    item.AddComponent<engine::Rigidbody>();
                    item.AddComponent<engine::BoxCollider>();
                    auto& collectable = item.AddComponent<Collectable>();
                    collectable.itemDetails.itemType = ItemDetails::ItemType::Rare;
                    pack.collectable.emplace_back(&collectable);
                }
                return root;
            });
        for (AuctionDetail& auction : manager->auctionDetail)
            auction.auctionItems = kContents;
        engine::GameObject& unit = world.Create("Unit", &site->transform());
        room = &unit.AddComponent<StorageRoom>();
        auto& door = unit.AddComponent<Shutter>();
        // The door's local height tells its state: 0 is closed, and the OpenValue of 2.5 is fully
        // open.
        door.shutter = &world.Create("Door", &unit.transform()).transform();
        door.OpenValue = 2.5f;
        site->storageRoom = room;
        world.Step();
    }

    StorageRoom* room = nullptr;
};

TEST(AuctionUnitTest, ArrivalOpensTheUnitWithItsContentsAndALossTakesThemAway) {
    UnitRig rig;
    rig.SetCoins(100);
    rig.SignInAndArrive(0);
    ASSERT_TRUE(rig.room->auctionItems) << "the contents of the auction in progress appear inside";
    rig.Start();
    rig.ui->LeaveAuction();
    // Leaves time for the site to close and the door to roll down before its height is read.
    rig.world.StepSeconds(2.5);
    EXPECT_FALSE(rig.room->auctionItems);
    EXPECT_NEAR(rig.room->gameObject().GetComponent<Shutter>()->shutter->localPosition().y, 0.0f, 1e-3f)
        << "the door closes again";
}

TEST(AuctionUnitTest, AWonUnitStaysOpenWithItsContents) {
    UnitRig rig;
    rig.SetCoins(500);
    rig.SignInAndArrive(0);
    // Taken before the win because the room drops its own reference afterwards; this one shows
    // whether the items themselves still exist.
    const engine::Ref<StorageItemPack> contents = rig.room->auctionItems;
    rig.Start();
    rig.StepUntilComputersStop();
    rig.ui->AddAmountPlayer(1);
    rig.ui->PutMoneyInAuction();
    // Covers the 5 s countdown after a player's bid and the 2 s the result stays up: 7 s, with one
    // to spare.
    rig.world.StepSeconds(8.0);
    ASSERT_TRUE(rig.ui->winStatus);
    EXPECT_FALSE(rig.manager->isAuctionInProgress);
    EXPECT_TRUE(contents) << "the won items stay in the unit";
    EXPECT_FALSE(rig.room->auctionItems) << "they are the player's now, not the unit's";
    EXPECT_NEAR(rig.room->gameObject().GetComponent<Shutter>()->shutter->localPosition().y, 2.5f, 1e-3f);
}

// Wins the auction in progress with a single raise once the computer bidders have stopped.
void WinTheAuction(UnitRig& rig) {
    rig.Start();
    rig.StepUntilComputersStop();
    rig.ui->AddAmountPlayer(1);
    rig.ui->PutMoneyInAuction();
    rig.world.StepSeconds(8.0);
}

std::vector<int> PricesOf(const std::vector<engine::Ref<Collectable>>& items) {
    std::vector<int> prices;
    // A destroyed item gives -1 instead of being skipped, so a lost item makes the comparison fail
    // just as a changed price does.
    for (const engine::Ref<Collectable>& item : items)
        prices.push_back(item ? item->itemDetails.itemPrice : -1);
    return prices;
}

TEST(AuctionUnitTest, ALaterAuctionAtAWonSiteHasItsOwnContentsAndLeavesTheWonItemsAlone) {
    UnitRig rig;
    // Has to pay for one win and four further sign-ins at a higher opening price, as leaving gives
    // no deposit back.
    rig.SetCoins(5000);
    rig.SignInAndArrive(0);
    ASSERT_TRUE(rig.room->auctionItems);
    const engine::Ref<StorageItemPack> wonPack = rig.room->auctionItems;
    WinTheAuction(rig);
    ASSERT_TRUE(rig.ui->winStatus);
    // Copies the list, so the later checks do not depend on the pack keeping it unchanged.
    const std::vector<engine::Ref<Collectable>> won = wonPack->collectable;
    const std::vector<int> wonPrices = PricesOf(won);

    // Over several auctions the items already won keep their prices whatever the later auctions draw.
    for (int round = 0; round < 4; ++round) {
        rig.SignInAndArrive(1);
        ASSERT_TRUE(rig.room->auctionItems) << "round " << round;
        EXPECT_NE(rig.room->auctionItems.Get(), wonPack.Get()) << "the new auction brings its own contents";
        rig.Start();
        // Lets the bidding get under way, so the auction is left while running and not from its
        // start screen.
        rig.world.StepSeconds(1.0);
        rig.ui->LeaveAuction();
        rig.world.StepSeconds(2.5);
        EXPECT_FALSE(rig.room->auctionItems) << "the lost contents are gone";
        // Asserted before the prices, so a destroyed pack is reported as such and ends the test.
        ASSERT_TRUE(wonPack) << "the won contents survive a lost auction at their site";
        EXPECT_EQ(PricesOf(won), wonPrices) << "round " << round;
    }
}

}  // namespace
