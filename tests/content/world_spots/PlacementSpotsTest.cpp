/*
 * Builds the town in a test world and checks the shop's spots where a carried item can be put
 * down. One test inspects each Placeable under the shop as it stands after building. The other
 * plays the whole gesture: tap to pick an item up, turn to the bench, tap again, and find the item
 * lying exactly on the ghost. The fixture supplies the aiming and tapping, and gtest makes a new
 * fixture, so a new world, for each test. Input, look ray and physics only take effect when the
 * world is stepped, so each pose or button change is followed by steps before anything is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/interface/FadeImage.h"
#include "content/items/ItemCatalogue.h"
#include "content/items/ItemObject.h"
#include "content/player/PlayerRig.h"
#include "content/world/Town.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/player/FirstPersonController.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/InputSystem.h"
#include "game/common/PlayerManager.h"
#include "game/shop/ShopManager.h"
#include "game/storage/Collectable.h"
#include "game/storage/interaction/InteractableObject.h"
#include "game/storage/interaction/Placeable.h"
#include "game/storage/interaction/RaySystem.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr float kEyeHeight = 1.62f;

class PlacementSpotsTest : public testing::Test {
protected:
    // Runs after the members below are initialised, so the town is already in the scene when the
    // fade image and the input object join it.
    PlacementSpotsTest() {
        content::BuildFadeImage(world.scene());
        world.Create("FPS Input").AddComponent<FPS::InputSystem>();
    }

    // Searches from the shop's object downwards, so only spots on its own furniture are returned.
    // The pointers are raw and do not notice a spot being destroyed.
    std::vector<Placeable*> Spots() const {
        return town.shop->gameObject().GetComponentsInChildren<Placeable>();
    }

    engine::FirstPersonController& Walker() {
        return *town.rig.body->gameObject().GetComponent<engine::FirstPersonController>();
    }

    // Stands the player's body at `feet` (on the ground) with the eyes on `target`.
    void StandLookingAt(const glm::vec3& feet, const glm::vec3& target) {
        engine::FirstPersonController& walker = Walker();
        // Measured from the eyes, not the feet, since it is the view that has to hit the target.
        const glm::vec3 to = target - (feet + glm::vec3(0.0f, kEyeHeight, 0.0f));
        walker.transform().SetPosition(feet);
        // Yaw turns the whole body and is 0 towards +z and 90 towards +x. Pitch goes to the camera
        // pivot instead, so the body stays upright. A target on the ground 1.62 m ahead is as far
        // below the eyes as it is away, which gives a pitch of -45 degrees.
        walker.transform().SetEulerAngles({0.0f, glm::degrees(std::atan2(to.x, to.z)), 0.0f});
        walker.look().SetPitch(glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z))));
        walker.look().ApplyPitch(*walker.cameraPivot());
    }

    // A press and release of the primary button well within a tap.
    void Tap() {
        // The steps between press and release let the game see the button down; reported together,
        // both changes would fall into the same frame. At 1/30 s a frame the press lasts about
        // 0.07 s.
        world.engine().input().ReportMouseButton(0, true);
        world.Step(2);
        world.engine().input().ReportMouseButton(0, false);
        world.Step();
    }

    // Must stay declared above the town: members are initialised in declaration order, and
    // building the town needs this world's scene. Destruction runs the other way round, so the
    // world goes last.
    testing_support::TestWorld world{{.frameSeconds = 1.0 / 30.0}};
    content::TownSites town = content::BuildTown(world.scene());
};

TEST_F(PlacementSpotsTest, TheShopsFurnitureOffersSpotsThatNeitherTheLookRayNorTheWalkerMeet) {
    const std::vector<Placeable*> spots = Spots();
    ASSERT_EQ(spots.size(), 5u) << "two on the workbench, one on each of the shelves' three boards";
    ASSERT_NE(town.shop->transform().Find("Workbench"), nullptr);
    ASSERT_NE(town.shop->transform().Find("Shelves"), nullptr);
    // Taken from the player's own ray system, so the check follows whatever mask the rig is built
    // with.
    const std::uint32_t lookRay = town.player->raySystem->layerMask;
    for (Placeable* spot : spots) {
        SCOPED_TRACE(spot->gameObject().name());
        const auto* volume = spot->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger()) << "the walker passes through";
        EXPECT_FALSE(engine::LayerMask::Contains(lookRay, spot->gameObject().layer()));
        EXPECT_NE(spot->gameObject().layer(), content::kItemLayer);

        // The holder is both the ghost shown to the player and the pose a placed item takes.
        ASSERT_TRUE(spot->holder);
        engine::GameObject& ghost = spot->holder->gameObject();
        EXPECT_TRUE(ghost.activeInHierarchy());
        EXPECT_FALSE(ghost.GetComponentsInChildren<engine::MeshRenderer>().empty()) << "the ghost shows";
        EXPECT_TRUE(ghost.GetComponentsInChildren<engine::Collider>().empty()) << "nothing to hit or rest on";
        EXPECT_EQ(spot->holder->localScale(), glm::vec3(1.0f)) << "an item keeps its size on the spot";
        // The ghost sits inside the volume, so an item brought to it is inside too.
        const glm::vec3 inVolume = spot->transform().InverseTransformPoint(spot->holder->position());
        // Position, centre and size are all in the spot's local space, so the check holds however
        // the furniture is turned.
        const glm::vec3 half = volume->size() * 0.5f;
        // Distance from the point to the box: on each axis the part beyond the half size counts,
        // and anything less is clipped to 0. With a half size of 0.5, an offset of 0.3 gives 0 and
        // one of 0.7 gives 0.2.
        EXPECT_LT(glm::length(glm::max(glm::abs(inVolume - volume->center()) - half, glm::vec3(0.0f))),
                  1e-4f);
    }
}

TEST_F(PlacementSpotsTest, ACarriedItemDroppedOnTheWorkbenchSnapsOntoTheGhost) {
    auto catalogue = content::ItemCatalogue::Load(world.engine().resources());
    const content::CatalogueItem* toolbox = catalogue->Find("Red Toolbox");
    ASSERT_NE(toolbox, nullptr);
    Placeable* spot = Spots().front();
    ASSERT_TRUE(spot->holder);
    engine::GameObject& ghostObject = spot->holder->gameObject();
    // The pose is copied now because the spot no longer exists when the item's final place is
    // compared with it.
    const glm::vec3 ghost = spot->holder->position();
    const glm::quat ghostTurn = spot->holder->rotation();

    // In front of the bench, 1.25 m back from the spot; the item lies on the forecourt 1.6 m further out.
    const glm::vec3 front = spot->transform().TransformDirection({0.0f, 0.0f, -1.0f});
    // Dropping the height and normalising again keeps the distances below true along the ground,
    // even if the spot is tilted.
    const glm::vec3 out = glm::normalize(glm::vec3(front.x, 0.0f, front.z));
    // With the ghost at (2, 0.9, 5) and `out` at (0, 0, -1), the player stands at (2, 0, 3.75) and
    // the item starts at (2, 0.3, 2.15).
    const glm::vec3 stand = glm::vec3(ghost.x, 0.0f, ghost.z) + out * 1.25f;
    engine::GameObject& item = content::BuildItemObject(world.scene(), *toolbox);
    item.transform().SetPosition(stand + out * 1.6f + glm::vec3(0.0f, 0.3f, 0.0f));
    item.GetComponent<Collectable>()->ObjectStatus(true);
    // The fade from black ends and the item settles.
    world.StepSeconds(2.5);

    // Aims at where the item has come to rest, which is known only after the settling time above.
    StandLookingAt(stand, item.transform().position());
    // Lets the look ray meet the item from the new pose before the tap acts on it.
    world.Step(2);
    Tap();
    ASSERT_EQ(town.player->objectHolder.Get(), &item.transform()) << "picked up";

    // Looking straight ahead over the bench, the item hangs above its top.
    StandLookingAt(stand, glm::vec3(ghost.x, kEyeHeight, ghost.z));
    // Gives the carried item time to follow the turned view into the spot's volume; the second tap
    // depends on it being there.
    world.StepSeconds(1.0);
    ASSERT_EQ(spot->interactedObj.Get(), &item) << "the carried item hangs in the spot";
    // Taken while the spot is alive. The reference turns false once the spot is destroyed, whereas
    // `spot` would dangle, so it is not used after the tap.
    const engine::Ref<Placeable> taken = spot;
    Tap();
    world.StepSeconds(0.3);

    EXPECT_TRUE(town.player->IsHandEmpty());
    EXPECT_LT(glm::distance(item.transform().position(), ghost), 1e-3f);
    // A quaternion and its negative are the same turn, hence the absolute value. The tolerance
    // allows a difference of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(item.transform().rotation(), ghostTurn)), 1.0f, 1e-4f);
    EXPECT_TRUE(item.GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(item.GetComponent<InteractableObject>(), nullptr) << "a placed item is no longer targeted";
    EXPECT_FALSE(ghostObject.activeSelf()) << "the ghost gives way to the item";
    EXPECT_FALSE(taken) << "a spot takes one item";

    // It stays there.
    world.StepSeconds(1.0);
    // A body still moved by gravity would have left the spot within this second.
    EXPECT_LT(glm::distance(item.transform().position(), ghost), 1e-3f);
}

}  // namespace
