#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "game/storage/Shutter.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/StorageRoom.h"
#include "tests/game/auction/AuctionRig.h"

namespace {

using auction_test::AuctionRig;

constexpr const char* kContents = "Contents/Test Boxes";

// The site's real storage unit behind a roll-up door, with an (empty) contents template.
struct UnitRig : AuctionRig {
    UnitRig() {
        engine::Engine::Get().resources().RegisterTemplate(
            kContents, [](engine::Scene& scene) -> engine::GameObject& {
                engine::GameObject& root = scene.CreateGameObject("Test Boxes");
                root.AddComponent<StorageItemPack>();
                return root;
            });
        manager->auctionDetail[0].auctionItems = kContents;
        engine::GameObject& unit = world.Create("Unit", &site->transform());
        room = &unit.AddComponent<StorageRoom>();
        auto& door = unit.AddComponent<Shutter>();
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
    rig.world.StepSeconds(2.5);
    EXPECT_FALSE(rig.room->auctionItems);
    EXPECT_NEAR(rig.room->gameObject().GetComponent<Shutter>()->shutter->localPosition().y, 0.0f, 1e-3f)
        << "the door closes again";
}

TEST(AuctionUnitTest, AWonUnitStaysOpenWithItsContents) {
    UnitRig rig;
    rig.SetCoins(500);
    rig.SignInAndArrive(0);
    rig.Start();
    rig.StepUntilComputersStop();
    rig.ui->AddAmountPlayer(1);
    rig.ui->PutMoneyInAuction();
    rig.world.StepSeconds(8.0);
    ASSERT_TRUE(rig.ui->winStatus);
    EXPECT_FALSE(rig.manager->isAuctionInProgress);
    EXPECT_TRUE(rig.room->auctionItems);
    EXPECT_NEAR(rig.room->gameObject().GetComponent<Shutter>()->shutter->localPosition().y, 2.5f, 1e-3f);
}

}  // namespace
