/*
 * Checks the life of a carried item: pointing at it, picking it up, dropping it, and losing it
 * while it is held. Picking up joins the item's body to the player's hold point, records it as the
 * held object and subscribes its release to the interact event. Letting go has to undo all of
 * that, so the tests watch the hand, the joint and the subscriber count side by side. The event is
 * reached without an instance, which makes a forgotten subscription visible in its count.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/InputSystem.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/storage/Collectable.h"
#include "game/storage/interaction/GameInteractions.h"
#include "game/storage/interaction/ItemInteractionUI.h"
#include "tests/support/TestWorld.h"

namespace {

// A player with a hold point, two items on a table, and the item panel.
class CollectableTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the player and both items exist
    // before the step gives every component its first frame with the references in place.
    CollectableTest() {
        auto& hold = world.Create("Hold Point").AddComponent<engine::Rigidbody>();
        // Being kinematic, the hold point is not pulled down by the weight of what hangs from it.
        hold.SetIsKinematic(true);
        player.jointPoint = &hold;
        auto& interactions = world.Create("Interactions").AddComponent<GameInteractions>();
        panel = &world.Create("Item Panel", &interactions.transform()).AddComponent<ItemInteractionUI>();
        interactions.itemInteractionUI = panel;
        auto& popups = world.Create("Popups").AddComponent<PopupManager>();
        popups.interactions = &interactions;
        world.Step();
    }

    Collectable& MakeItem(const char* name) {
        engine::GameObject& object = world.Create(name);
        object.AddComponent<engine::Rigidbody>();
        object.AddComponent<engine::BoxCollider>();
        auto& item = object.AddComponent<Collectable>();
        item.itemDetails.itemName = name;
        // The offset differs from zero, so a joint that ignored it would be noticed.
        item.connectedAnchor = {0.0f, -0.2f, 0.5f};
        return item;
    }

    // The world is declared first because the members after it are created from it, and members
    // are initialised in order of declaration.
    testing_support::TestWorld world;
    PlayerManager& player = world.Create("Player").AddComponent<PlayerManager>();
    ItemInteractionUI* panel = nullptr;
    Collectable& lamp = MakeItem("Lamp");
    Collectable& radio = MakeItem("Radio");
};

TEST_F(CollectableTest, PickingUpHangsTheItemOnASpringyJointFromTheHoldPoint) {
    lamp.ObjectStatus(false);
    lamp.Receiver(lamp.gameObject());

    EXPECT_EQ(player.objectHolder, &lamp.transform());
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(lamp.rb->isKinematic());
    EXPECT_FLOAT_EQ(lamp.rb->drag(), 10.0f);
    EXPECT_FLOAT_EQ(lamp.rb->angularDrag(), 50.0f);
    ASSERT_TRUE(lamp.configurableJoint);
    const engine::ConfigurableJoint& joint = *lamp.configurableJoint;
    EXPECT_EQ(joint.connectedBody(), player.jointPoint.Get());
    EXPECT_FALSE(joint.autoConfigureConnectedAnchor());
    EXPECT_EQ(joint.anchor(), glm::vec3(0.0f));
    EXPECT_EQ(joint.connectedAnchor(), lamp.connectedAnchor);
    // Each axis may stray only 0.005 before the spring pulls back. The spring has no damper of its
    // own, so the raised drag on the body is what calms the swinging.
    EXPECT_EQ(joint.xMotion(), engine::JointMotion::Limited);
    EXPECT_EQ(joint.yMotion(), engine::JointMotion::Limited);
    EXPECT_EQ(joint.zMotion(), engine::JointMotion::Limited);
    EXPECT_FLOAT_EQ(joint.linearLimitSpring().spring, 100.0f);
    EXPECT_FLOAT_EQ(joint.linearLimitSpring().damper, 0.0f);
    EXPECT_FLOAT_EQ(joint.linearLimit().limit, 0.005f);
}

TEST_F(CollectableTest, ReleasingDropsTheItemFreely) {
    lamp.Receiver(lamp.gameObject());
    world.Step();
    // The item is dropped through the event and not by a direct call, which also proves that
    // picking it up subscribed the release.
    FPS::InputSystem::Interact.Raise();
    world.Step();

    EXPECT_TRUE(player.IsHandEmpty());
    EXPECT_FALSE(lamp.configurableJoint);
    // The component itself must be gone from the object, not just the item's reference to it, or
    // the item would stay tied to the hold point.
    EXPECT_EQ(lamp.gameObject().GetComponent<engine::ConfigurableJoint>(), nullptr);
    EXPECT_FLOAT_EQ(lamp.rb->drag(), 0.0f);
    EXPECT_FLOAT_EQ(lamp.rb->angularDrag(), 0.05f);
    EXPECT_EQ(FPS::InputSystem::Interact.Count(), 0u);

    // Nothing holds it up any more: it falls.
    const float heldHeight = lamp.transform().position().y;
    // Free fall at 9.8 metres per second squared covers about 1.2 m in half a second, well past
    // the 0.5 m asked for.
    world.StepSeconds(0.5);
    EXPECT_LT(lamp.transform().position().y, heldHeight - 0.5f);
}

TEST_F(CollectableTest, PickReleasePickLeavesExactlyOneReleaseSubscription) {
    lamp.Receiver(lamp.gameObject());
    EXPECT_EQ(FPS::InputSystem::Interact.Count(), 1u);
    lamp.Throw();
    world.Step();
    lamp.Receiver(lamp.gameObject());
    // A subscription left over from the first pick would make this 2, and one press would then run
    // the release twice.
    EXPECT_EQ(FPS::InputSystem::Interact.Count(), 1u);
    EXPECT_TRUE(lamp.configurableJoint);
}

TEST_F(CollectableTest, PickingUpWhileHoldingDoesNothing) {
    lamp.Receiver(lamp.gameObject());
    radio.Receiver(radio.gameObject());

    EXPECT_EQ(player.objectHolder, &lamp.transform());
    EXPECT_FALSE(radio.configurableJoint);
    EXPECT_EQ(FPS::InputSystem::Interact.Count(), 1u);
}

TEST_F(CollectableTest, PointingDescribesTheItemOnlyWithAnEmptyHand) {
    radio.PreReceiver(radio.gameObject(), true);
    EXPECT_EQ(panel->details.itemName, "Radio");
    EXPECT_TRUE(panel->isPointOverItem);
    EXPECT_TRUE(panel->gameObject().activeSelf());

    lamp.Receiver(lamp.gameObject());
    radio.PreReceiver(radio.gameObject(), false);
    // The call passed false, so a flag that is still true shows that pointing changes nothing on
    // the panel while the hand is full.
    EXPECT_TRUE(panel->isPointOverItem);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(CollectableTest, AnItemDestroyedWhileCarriedEmptiesTheHandAndItsSubscription) {
    lamp.Receiver(lamp.gameObject());
    // The item is destroyed without being thrown first, so its own teardown has to empty the hand
    // and unsubscribe. Otherwise the event would keep a handler for an object that no longer
    // exists.
    world.engine().world().Destroy(lamp.gameObject());
    world.Step();
    EXPECT_TRUE(player.IsHandEmpty());
    EXPECT_EQ(FPS::InputSystem::Interact.Count(), 0u);
}

}  // namespace
