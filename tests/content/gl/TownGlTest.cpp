#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/world/Town.h"
#include "engine/render/Renderer.h"
#include "game/auction/AuctionCameraControl.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/NPC.h"
#include "game/shop/ShopManager.h"
#include "game/storage/IDoorSystem.h"
#include "game/storage/StorageRoom.h"
#include "tests/content/gl/OpenGlScreenTest.h"
#include "tests/support/TestWorld.h"

namespace {

// The town at street level through the OpenGL renderer, from the player's eyes and an auction camera.
class TownGlTest : public OpenGlScreenTest {
protected:
    void SetUp() override {
        OpenWindow("town");
        if (HasFatalFailure()) return;
        town = content::BuildTown(world.scene());
        world.Step(3);
    }

    // Stands the player at a point looking along a heading, and saves the view.
    bool ViewFrom(const glm::vec3& at, float yaw, const std::string& name) {
        town.rig.body->SetPosition(at);
        town.rig.body->SetEulerAngles({0, yaw, 0});
        world.Step(2);
        return Screenshot(name);
    }

    content::TownSites town;
};

TEST_F(TownGlTest, StreetsSitesAndShopDraw) {
    EXPECT_TRUE(Screenshot("town-spawn.png"));
    EXPECT_TRUE(ViewFrom({0, 0, -30}, 0, "town-middle-street.png"));
    // Looking down the longest street: shared meshes and materials keep the calls few.
    const engine::RenderStats& stats = world.engine().renderer().stats();
    std::printf("middle street: %d draw calls, %zu renderers, %zu triangles\n", stats.drawCalls,
                stats.renderersDrawn, stats.triangles);
    EXPECT_LT(stats.drawCalls, 150);
    EXPECT_TRUE(ViewFrom({-38, 0, 50}, 90, "town-north-street.png"));
    AuctionPoint& maple = *town.sites.at("Maple Self Storage");
    maple.InitAuctionPoint();
    EXPECT_TRUE(ViewFrom({25, 0, 55}, 180, "town-site-maple.png"));
    AuctionPoint& harbor = *town.sites.at("Harbor Container Yard");
    harbor.InitAuctionPoint();
    EXPECT_TRUE(ViewFrom({45, 0, 25}, 90, "town-site-harbor.png"));
    town.shop->locationPoint->gameObject().SetActive(true);
    EXPECT_TRUE(ViewFrom({-45, 0, -25}, -90, "town-pawn-shop.png"));
    EXPECT_TRUE(ViewFrom({-6, 0.15f, -22}, -110, "town-park.png"));

    // The auction camera's view of the bidders before the open unit.
    harbor.storageRoom->gameObject().GetComponent<IDoorSystem>()->DoorState(true, 0.5f);
    harbor.player->gameObject().SetActive(true);
    harbor.cam->ResetCamera();
    world.StepSeconds(1.0);
    harbor.player->BidAnim();
    world.StepSeconds(0.4);
    EXPECT_TRUE(Screenshot("town-auction-camera.png"));
}

}  // namespace
