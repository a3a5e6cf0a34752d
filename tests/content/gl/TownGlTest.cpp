#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "content/items/ItemCatalogue.h"
#include "content/items/ItemObject.h"
#include "content/world/Town.h"
#include "engine/core/GameObject.h"
#include "engine/player/FirstPersonController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "game/auction/AuctionCameraControl.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/NPC.h"
#include "game/shop/ShopManager.h"
#include "game/storage/IDoorSystem.h"
#include "game/storage/Shutter.h"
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

    // Tilts the player's eyes up (positive) or down.
    void Pitch(float degrees) {
        auto& walker = *town.rig.body->gameObject().GetComponent<engine::FirstPersonController>();
        walker.look().SetPitch(degrees);
        walker.look().ApplyPitch(*town.rig.camera);
    }

    // The pixels of the frame drawn next that are the outline's colour.
    int OutlinePixels(const glm::vec4& color) {
        world.Step();
        const std::optional<engine::Image> image = world.engine().renderer().ReadScreen();
        if (!image) return -1;
        const glm::ivec3 wanted = glm::ivec3(glm::round(glm::vec3(color) * 255.0f));
        int count = 0;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const std::uint32_t pixel = image->Pixel(x, y);
                const glm::ivec3 rgb(pixel >> 24, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF);
                if (glm::all(glm::lessThanEqual(glm::abs(rgb - wanted), glm::ivec3(6)))) ++count;
            }
        }
        return count;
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

// A storage block's roll-up doors from across the street and aslant from along it: the auction's door reads
// as even ribbed steel. A lit face too thin for a pixel shows as a lone bright speck among darker pixels; the
// door shows none.
TEST_F(TownGlTest, RollUpDoorsShowNoSpecksFromADistance) {
    const engine::Transform& door =
        *town.sites.at("Maple Self Storage")->storageRoom->gameObject().GetComponent<Shutter>()->shutter;
    const engine::Bounds bounds = door.gameObject().GetComponent<engine::MeshRenderer>()->worldBounds();
    const engine::Camera& eye = *town.rig.camera->gameObject().GetComponent<engine::Camera>();
    struct View {
        glm::vec3 at;
        float yaw;
        const char* picture;
    };
    for (const View& view :
         {View{{25, 0, 55}, 180, "doors-across.png"}, View{{15, 0, 52}, 155, "doors-aslant.png"}}) {
        SCOPED_TRACE(view.picture);
        ASSERT_TRUE(ViewFrom(view.at, view.yaw, view.picture));
        world.Step();
        const std::optional<engine::Image> image = world.engine().renderer().ReadScreen();
        ASSERT_TRUE(image);
        // The door's box on the screen, kept a few pixels inside its outline.
        glm::vec2 low(1e9f), high(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 at((corner & 1) ? bounds.max.x : bounds.min.x,
                               (corner & 2) ? bounds.max.y : bounds.min.y,
                               (corner & 4) ? bounds.max.z : bounds.min.z);
            const glm::vec3 seen = eye.WorldToScreenPoint(at);
            low = glm::min(low, glm::vec2(seen));
            high = glm::max(high, glm::vec2(seen));
        }
        const glm::ivec2 from = glm::ivec2(low) + 4;
        const glm::ivec2 to = glm::ivec2(high) - 4;
        ASSERT_GT(to.x - from.x, 40) << "the door is in view";
        ASSERT_GT(to.y - from.y, 15);
        auto brightness = [&](int x, int y) {
            const std::uint32_t pixel = image->Pixel(x, y);
            return static_cast<int>(pixel >> 24) + static_cast<int>((pixel >> 16) & 0xFF) +
                   static_cast<int>((pixel >> 8) & 0xFF);
        };
        // Far brighter than the steel around it, as a lit rib top is (the three channels summed).
        constexpr int kSpeck = 120;
        int specks = 0;
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                // The ribs run across the door, so a speck is a dot or a dash between the rows over and under
                // it.
                if (brightness(x, y) > std::max(brightness(x, y - 1), brightness(x, y + 1)) + kSpeck)
                    ++specks;
            }
        }
        EXPECT_EQ(specks, 0);
    }
}

// A highlighted item's outline is a thin band of its colour around the silhouette close up and a few steps
// away: its pixels grow with the item's outline on the screen (about its perimeter times the width), not
// with its area, so a near item is not smothered in colour.
TEST_F(TownGlTest, AnOutlinedItemNearAndFar) {
    const auto catalogue = content::ItemCatalogue::Load(world.engine().resources());
    const content::CatalogueItem* chair = catalogue->Find("Wooden Chair");
    ASSERT_NE(chair, nullptr);
    engine::GameObject& item = content::BuildItemObject(world.scene(), *chair);
    item.transform().SetPosition({25.0f, chair->model.bounds.size().y * 0.5f, 53.4f});
    item.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    world.Step();
    auto& outline = *item.GetComponent<engine::Outline>();
    outline.SetEnabled(true);

    struct View {
        float back;  // how far the player stands from the item
        float pitch;
        const char* picture;
    };
    for (const View& view : {View{1.3f, -40.0f, "outline-near.png"}, View{5.0f, -14.0f, "outline-far.png"}}) {
        SCOPED_TRACE(view.picture);
        // A little to the side, clear of the street light behind the item.
        const glm::vec3 stand(25.0f + view.back * 0.35f, 0.0f, 53.4f + view.back);
        const glm::vec3 toItem = glm::vec3(25.0f, 0.0f, 53.4f) - stand;
        town.rig.body->SetPosition(stand);
        town.rig.body->SetEulerAngles({0.0f, glm::degrees(std::atan2(toItem.x, toItem.z)), 0.0f});
        Pitch(view.pitch);
        world.Step(2);
        EXPECT_TRUE(Screenshot(view.picture));
        const int banded = OutlinePixels(outline.color());
        // The item's screen height stands for its size; the band is its outline times the width.
        const glm::vec3 top =
            item.transform().position() + glm::vec3(0.0f, chair->model.bounds.size().y * 0.5f, 0.0f);
        const glm::vec3 bottom = top - glm::vec3(0.0f, chair->model.bounds.size().y, 0.0f);
        engine::Camera& eye = *town.rig.camera->gameObject().GetComponent<engine::Camera>();
        const float tall = std::abs(eye.WorldToScreenPoint(top).y - eye.WorldToScreenPoint(bottom).y);
        EXPECT_GT(banded, static_cast<int>(tall * outline.width())) << "a band on both sides at least";
        EXPECT_LT(banded, static_cast<int>(tall * outline.width() * 12.0f)) << "a band, not a fill";
    }
}

}  // namespace
