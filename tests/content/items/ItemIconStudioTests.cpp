/*
 * Checks the studio that renders item icons by reading the renderer's plan of the last frame, not
 * the pixels. A plan holds one view per camera, with its target texture and the things it draws,
 * which shows which icon was drawn and with whose model. The tests expect the icons in the first
 * frame and not again later, and the studio must stay out of the main camera's view.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/items/ItemCatalogue.h"
#include "content/items/ItemIconStudio.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

namespace {

class ItemIconStudioTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared: the catalogue needs the world, and
    // the studio needs both.
    testing_support::TestWorld world;
    std::shared_ptr<content::ItemCatalogue> catalogue =
        content::ItemCatalogue::Load(world.engine().resources());
    content::ItemIconStudio& studio = content::BuildItemIconStudio(world.scene(), *catalogue);

    const engine::FramePlan& LastFrame() { return world.engine().renderer().lastFrame(); }

    // The icons the last frame drew, each checked to show its own item's model and nothing else.
    std::set<const engine::Texture*> IconsDrawn() {
        std::set<const engine::Texture*> drawn;
        for (const engine::ViewPlan& view : LastFrame().views) {
            // A view without a target goes to the screen and is no icon.
            if (view.target == nullptr) continue;
            drawn.insert(view.target);
            const content::CatalogueItem* item = ItemOf(view.target);
            EXPECT_NE(item, nullptr);
            if (item == nullptr) continue;
            SCOPED_TRACE(item->record.name);
            EXPECT_FALSE(view.items.empty()) << "the model is in the camera's view";
            for (const engine::DrawItem& drawnItem : view.items) {
                // Climbs from the drawn mesh to the object directly under the studio, whose name
                // tells which item it belongs to. Reaching null means the mesh isn't part of the
                // studio at all.
                const engine::Transform* spot = drawnItem.renderer->transform().parent();
                while (spot != nullptr && spot->parent() != &studio.transform())
                    spot = spot->parent();
                EXPECT_TRUE(spot != nullptr && spot->gameObject().name() == item->record.name)
                    << "no neighbour in the picture";
            }
        }
        return drawn;
    }

    // Finds the item by the identity of its icon texture and returns null for a texture that is no
    // item's icon.
    const content::CatalogueItem* ItemOf(const engine::Texture* icon) const {
        for (const content::CatalogueItem& item : catalogue->items()) {
            if (item.icon.get() == icon) return &item;
        }
        return nullptr;
    }
};

TEST_F(ItemIconStudioTest, TheFirstFrameDrawsEveryIconWithItsModelInView) {
    ASSERT_EQ(studio.cameras.size(), catalogue->items().size());
    world.Step();
    // The set counts a texture once, so equal sizes mean that no item's icon was left out.
    EXPECT_EQ(IconsDrawn().size(), catalogue->items().size());
}

TEST_F(ItemIconStudioTest, LaterFramesDrawNoIconAgain) {
    world.Step();
    for (int frame = 0; frame < 5; ++frame) {
        world.Step();
        // The Step before the loop was frame 1, so the loop's frame 0 is reported as frame 2.
        EXPECT_TRUE(IconsDrawn().empty()) << "frame " << frame + 2;
    }
}

TEST_F(ItemIconStudioTest, TheTownsCameraNeverSeesTheStudio) {
    engine::GameObject& eye = world.Create("Main Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.transform().SetPosition({0.0f, 1.7f, 0.0f});
    // Looking straight down at the studio far below.
    eye.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    eye.AddComponent<engine::Camera>();
    world.Step();

    const engine::ViewPlan* screen = nullptr;
    for (const engine::ViewPlan& view : LastFrame().views)
        if (view.target == nullptr) screen = &view;
    // The empty check below means something only if the main camera really produced a view.
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->items.empty());
}

}  // namespace
