/*
 * Checks a placement spot that takes an item lying in its trigger volume. The tests put a body
 * into the volume, run a few frames so the spot notices it, press the mouse button and then wait
 * out a delay of a tenth of a second. A successful snap gives the item the ghost's pose, freezes
 * it, strips its interactable and tells the shelf once. The other tests cover a second item, an
 * item still joined to the hand and one taken away during the delay.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/PlayerManager.h"
#include "game/storage/Collectable.h"
#include "game/storage/interaction/InteractableObject.h"
#include "game/storage/interaction/Placeable.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace interaction_test {
namespace {

// A placement spot (a 2 m trigger volume with a ghost pose) that tells a shelf when it is filled.
class PlacementTest : public ::testing::Test {
protected:
    PlacementTest() {
        engine::GameObject& spotObject = world.Create("Spot");
        spotObject.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(2.0f));
        spotObject.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        spot = &spotObject.AddComponent<Placeable>();
        ghost = &world.Create("Ghost", &spotObject.transform());
        // The spot stands unrotated at the origin, so this local pose is also the world pose that
        // a snapped item is compared with.
        ghost->transform().SetLocalPosition({0.0f, 0.5f, 0.2f});
        ghost->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        ghost->transform().SetLocalScale(glm::vec3(0.5f));
        spot->holder = &ghost->transform();
        engine::GameObject& shelf = world.Create("Shelf");
        shelfReceiver = &shelf.AddComponent<RecordingReceiver>();
        spot->receiver = &shelf;
    }

    // A floating body of `layer` at `position`, targetable like an item.
    engine::GameObject& Body(const char* name, const glm::vec3& position, int layer) {
        engine::GameObject& body = world.Create(name);
        body.SetLayer(layer);
        body.transform().SetPosition(position);
        body.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.3f));
        body.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        body.AddComponent<InteractableObject>();
        return body;
    }
    // The release is only reported here, not stepped, so it takes effect in the first frame the
    // caller runs afterwards.
    void Press() {
        world.engine().input().ReportMouseButton(0, true);
        world.Step();
        world.engine().input().ReportMouseButton(0, false);
    }

    // At 0.02 s a frame the snap delay of 0.1 s is five frames, which the step counts in the tests
    // are chosen around.
    testing_support::TestWorld world{{.frameSeconds = 0.02}};
    Placeable* spot = nullptr;
    engine::GameObject* ghost = nullptr;
    RecordingReceiver* shelfReceiver = nullptr;
};

TEST_F(PlacementTest, APressedItemSnapsOntoTheGhostATenthOfASecondLater) {
    engine::GameObject& box = Body("Box", {0.3f, 0.0f, 0.0f}, 0);
    world.Step(3);
    EXPECT_FALSE(spot->interactedObj) << "only bodies on the item layer count";
    // Removed so that the spot is empty when the real item arrives and only that item can be
    // picked up.
    world.engine().world().Destroy(box);

    engine::GameObject& item = Body("Item", {0.3f, 0.0f, 0.0f}, Placeable::kItemLayer);
    world.Step(3);
    ASSERT_EQ(spot->interactedObj.Get(), &item);

    Press();
    world.Step(3);  // 0.06 s after the press
    EXPECT_TRUE(ghost->activeSelf());
    EXPECT_FALSE(item.GetComponent<engine::Rigidbody>()->isKinematic());
    // Brings the time since the press to 0.12 s, just past the delay.
    world.Step(3);

    EXPECT_FALSE(ghost->activeSelf());
    EXPECT_NEAR(glm::distance(item.transform().position(), glm::vec3(0.0f, 0.5f, 0.2f)), 0.0f, 1e-4f);
    EXPECT_NEAR(item.transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(item.transform().localScale(), glm::vec3(0.5f));
    EXPECT_TRUE(item.GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(item.GetComponent<InteractableObject>(), nullptr) << "a placed item can no longer be targeted";
    EXPECT_EQ(shelfReceiver->taps.size(), 1u);
    // The filled spot no longer offers itself: no Placeable can be found in the scene.
    EXPECT_EQ(world.engine().scenes().FindObjectOfType<Placeable>(), nullptr);
}

TEST_F(PlacementTest, ASpotTakesOneItem) {
    Body("First", {0.3f, 0.0f, 0.0f}, Placeable::kItemLayer);
    world.Step(3);
    Press();
    // Ten frames are 0.2 s, twice the delay, so the first item is certainly placed before the
    // second appears.
    world.Step(10);
    engine::GameObject& second = Body("Second", {-0.3f, 0.0f, 0.0f}, Placeable::kItemLayer);
    world.Step(3);
    Press();
    world.Step(10);
    // Still at its own place, not frozen and still targetable: the second press did nothing to it,
    // and the shelf heard of one item only.
    EXPECT_NEAR(second.transform().position().x, -0.3f, 1e-4f);
    EXPECT_FALSE(second.GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_NE(second.GetComponent<InteractableObject>(), nullptr);
    EXPECT_EQ(shelfReceiver->taps.size(), 1u);
}

TEST_F(PlacementTest, AnItemStillCarriedWhenItSnapsIsLetGo) {
    auto& player = world.Create("Player").AddComponent<PlayerManager>();
    auto& hold = world.Create("Hold").AddComponent<engine::Rigidbody>();
    // A kinematic hand does not move under the pull of the joint.
    hold.SetIsKinematic(true);
    player.jointPoint = &hold;
    engine::GameObject& item = Body("Item", {0.3f, 0.0f, 0.0f}, Placeable::kItemLayer);
    auto& carried = item.AddComponent<Collectable>();
    world.Step(3);
    // Picks the item up the way a use of it would, which fills the hand and joins the item to it.
    carried.Receiver(item);
    ASSERT_EQ(player.objectHolder.Get(), &item.transform());

    // Held far longer than a tap, so the press itself drops nothing.
    world.engine().input().ReportMouseButton(0, true);
    // 0.3 s with the button held down covers the delay, so the snap happens while the item is
    // still in the hand.
    world.Step(15);

    EXPECT_TRUE(item.GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(player.IsHandEmpty());
    EXPECT_FALSE(carried.configurableJoint) << "the joint to the hand is gone";
}

TEST_F(PlacementTest, AnItemTakenOutBeforeTheSnapStaysWhereItIs) {
    engine::GameObject& item = Body("Item", {0.3f, 0.0f, 0.0f}, Placeable::kItemLayer);
    world.Step(3);
    Press();
    // The 2 m volume reaches 1 m from the origin, so x = 5 is well outside, and only one frame of
    // the delay has passed.
    item.transform().SetPosition({5.0f, 0.0f, 0.0f});
    world.Step(6);
    EXPECT_FALSE(spot->interactedObj);
    EXPECT_NEAR(item.transform().position().x, 5.0f, 1e-4f);
    // The ghost still showing and the silent shelf mean the spot is unfilled.
    EXPECT_TRUE(ghost->activeSelf());
    EXPECT_TRUE(shelfReceiver->taps.empty());
}

}  // namespace
}  // namespace interaction_test
