/*
 * These tests follow a van through its whole cycle: parked, entered, driven, left and entered
 * again. Entering gathers the items near the bed into a trunk and the stock list, then swaps the
 * parked object for a driveable one; leaving swaps back and hands the same trunk on. Since each
 * swap destroys an object, the tests hold Ref handles or copy positions before it and look the new
 * vehicle up afterwards. The last part checks how object names map to parked templates.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"
#include "game/player/vehicles/VehicleNames.h"
#include "tests/game/vehicles/VehicleFixture.h"

namespace {

using testing::UnorderedElementsAre;
using vehicle_tests::kRideHeight;
using vehicle_tests::VehicleWorld;

// The bed centre of a van parked at the origin facing +Z.
const glm::vec3 kBed{0.0f, 0.2f, -1.0f};

// The angle is measured from +Z towards +X and lies between -180 and 180 degrees. A forward vector
// of (0.5, 0, 0.866) gives atan2(0.5, 0.866), which is 30 degrees.
float HeadingDegrees(const engine::Transform& transform) {
    const glm::vec3 forward = transform.forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// A loaded item counts as at rest because its body is kinematic, not because its speed is zero.
// The item must have a Rigidbody, which VehicleWorld::Item adds.
bool IsAtRest(const Collectable& item) {
    const auto* body = item.gameObject().GetComponent<engine::Rigidbody>();
    return body->isKinematic();
}

// The trunk is found by name under the vehicle, so callers check the result before relying on it.
engine::Transform* TrunkOf(const engine::Transform& vehicle) {
    return vehicle.Find(VehicleManager::kTrunkName);
}

// Stops the driven vehicle where it is (handbrake, then the brake pedal).
void Stop(VehicleWorld& town) {
    // Only Space is held here, and the player stays in the vehicle.
    town.Hold(engine::Key::Space, 2.0);
}

class VehicleTest : public testing::Test {
protected:
    VehicleWorld town;
};

// With a radius of 5 around the bed centre, the crates at distances 1, 3 and 4.5 are taken. The
// one at 6 is out of reach, and the one at 2 is near enough but on layer 0, which the van's item
// mask leaves out.
TEST_F(VehicleTest, EnteringLoadsTheItemsWithinTheRadiusOfTheBedAndTheyRideAlong) {
    // Riding at 0.55 with the bed 0.35 below the origin puts the bed centre at height 0.2, which
    // is also the centre of a 0.4 crate on the ground.
    IdleVehicle& van = town.Park({0.0f, kRideHeight, 0.0f});
    Collectable& beside = town.Item(kBed + glm::vec3(1.0f, 0.0f, 0.0f));
    Collectable& ahead = town.Item(kBed + glm::vec3(0.0f, 0.0f, 3.0f));
    Collectable& edge = town.Item(kBed + glm::vec3(-4.5f, 0.0f, 0.0f));
    Collectable& far = town.Item(kBed + glm::vec3(6.0f, 0.0f, 0.0f));
    Collectable& notAnItem = town.Item(kBed + glm::vec3(0.0f, 0.0f, -2.0f), /*layer=*/0);
    town.world.Step();
    // The handle is taken before entering, because the plain reference cannot be used once the
    // parked van is destroyed.
    const engine::Ref<IdleVehicle> parked(van);

    town.Enter(van);

    EXPECT_THAT(town.Stock(), UnorderedElementsAre(&beside, &ahead, &edge));
    ASSERT_EQ(town.manager->collectedObjects.size(), 3u);
    engine::VehicleController* driven = town.driven();
    ASSERT_NE(driven, nullptr);
    EXPECT_EQ(driven->gameObject().name(), "Van");
    EXPECT_EQ(town.manager->runningCar.Get(), &driven->gameObject());
    EXPECT_EQ(town.traffic->player(), &driven->transform());
    engine::Transform* trunk = TrunkOf(driven->transform());
    ASSERT_NE(trunk, nullptr);
    // Both conditions are needed for the ride: the parent carries the item along, and the
    // kinematic body keeps physics from moving it by itself.
    for (Collectable* item : {&beside, &ahead, &edge}) {
        EXPECT_EQ(item->transform().parent(), trunk) << item->gameObject().name();
        EXPECT_TRUE(IsAtRest(*item)) << item->gameObject().name();
    }
    for (Collectable* item : {&far, &notAnItem}) {
        EXPECT_EQ(item->transform().parent(), nullptr) << item->gameObject().name();
        EXPECT_FALSE(IsAtRest(*item)) << item->gameObject().name();
    }
    EXPECT_TRUE(town.player.vehicleControls.activeSelf());
    EXPECT_TRUE(town.exitButton->gameObject().activeSelf());
    EXPECT_FALSE(town.enterButton->gameObject().activeSelf());
    EXPECT_TRUE(town.player.OnFootHidden());

    town.world.Step();
    EXPECT_FALSE(parked) << "the parked van gives way to the driven one";
    // The markers get a little more time to switch to the driven van before they are checked.
    town.world.StepSeconds(0.15);
    EXPECT_EQ(town.markers->playerTransform(), &driven->transform());

    const glm::vec3 start = driven->transform().position();
    // The seat is measured in the van's own frame, so it must stay the same while the van's world
    // position changes by more than 3 units.
    const glm::vec3 seat = driven->transform().InverseTransformPoint(beside.transform().position());
    const glm::vec3 farSpot = far.transform().position();
    town.Hold(engine::Key::W, 2.0);
    EXPECT_GT(glm::distance(driven->transform().position(), start), 3.0f);
    const glm::vec3 seatNow = driven->transform().InverseTransformPoint(beside.transform().position());
    EXPECT_LT(glm::distance(seatNow, seat), 1e-3f) << "a loaded item rides fixed in the trunk";
    // This crate is still simulated, so it is allowed a small drift.
    EXPECT_LT(glm::distance(far.transform().position(), farSpot), 0.05f) << "an item out of reach stays put";
}

TEST_F(VehicleTest, TheEKeyDoesNothingOnFootAndLeavesTheVehicleWhileDriving) {
    IdleVehicle& van = town.Park({0.0f, kRideHeight, 0.0f}, 30.0f);
    town.world.Step();
    int exits = 0;
    engine::Ref<engine::VehicleController> drivenRef;
    engine::Ref<engine::Transform> parkedAgain;
    glm::vec3 drivenPosition{0.0f};
    float drivenHeading = 0.0f;
    // The callback copies the pose at the moment of leaving, since the driven van is gone by the
    // time of the checks. It reads drivenRef, which is filled in after Enter and before the first
    // exit.
    const engine::EventToken token = VehicleManager::OnVehicleExit.Add([&](engine::Transform& parked) {
        ++exits;
        parkedAgain = parked;
        drivenPosition = drivenRef->transform().position();
        drivenHeading = HeadingDegrees(drivenRef->transform());
    });

    town.Tap(engine::Key::E);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(town.driven(), nullptr);
    EXPECT_TRUE(van.gameObject().activeSelf());

    town.Enter(van);
    drivenRef = town.driven();
    town.world.Step();
    // Hold handles one key at a time, so D is reported by hand around it to steer while W drives.
    town.world.engine().input().ReportKey(engine::Key::D, true);
    town.Hold(engine::Key::W, 2.0);
    town.world.engine().input().ReportKey(engine::Key::D, false);
    Stop(town);
    // Without a real turn, the later heading check would also pass for a van put back at its first
    // angle of 30.
    ASSERT_GT(std::abs(HeadingDegrees(drivenRef->transform()) - 30.0f), 5.0f) << "the van turned";

    town.Tap(engine::Key::E);

    ASSERT_EQ(exits, 1);
    ASSERT_TRUE(parkedAgain);
    EXPECT_EQ(parkedAgain->gameObject().name(), "Van");
    EXPECT_LT(glm::distance(parkedAgain->position(), drivenPosition), 1e-4f);
    EXPECT_NEAR(HeadingDegrees(*parkedAgain), drivenHeading, 1e-3f);
    EXPECT_EQ(town.driven(), nullptr);
    EXPECT_FALSE(town.manager->runningCar);
    EXPECT_FALSE(drivenRef) << "the driven van is gone";
    EXPECT_FALSE(town.player.vehicleControls.activeSelf());
    EXPECT_FALSE(town.exitButton->gameObject().activeSelf()) << "no exit button is left on foot";
    EXPECT_EQ(town.traffic->player(), &town.player.body.transform());
    // The player must appear at the first spawn point of the newly parked van, wherever the drive
    // ended.
    const engine::Transform* door =
        parkedAgain->gameObject().GetComponent<IdleVehicle>()->spawnPoints->GetChild(0);
    EXPECT_LT(glm::distance(town.player.body.transform().position(), door->position()), 1e-4f);

    town.Tap(engine::Key::E);
    EXPECT_EQ(exits, 1) << "on foot again, E does nothing";
    // The event is static and the callback refers to locals of this test, so it has to be removed
    // before they go out of scope.
    VehicleManager::OnVehicleExit.Remove(token);
}

TEST_F(VehicleTest, TheTrunkPassesToTheNextParkedVehicleAndReentryRegathersAndRecentresIt) {
    IdleVehicle& van = town.Park({0.0f, kRideHeight, 0.0f});
    Collectable& first = town.Item(kBed + glm::vec3(1.0f, 0.0f, 0.0f));
    Collectable& second = town.Item(kBed + glm::vec3(-1.0f, 0.0f, 0.5f));
    town.world.Step();
    town.Enter(van);
    town.world.Step();
    // One trunk object is handed from vehicle to vehicle, so this handle must stay valid while
    // both vans around it are replaced.
    const engine::Ref<engine::Transform> trunk = TrunkOf(town.driven()->transform());
    const auto firstStock = DataManager::Instance().collectables;
    town.Hold(engine::Key::W, 1.0);
    Stop(town);

    town.exitButton->Press();
    town.world.Step();

    // The first parked van is destroyed by now, so the search can only find the one made on
    // leaving.
    auto* parked = town.world.engine().scenes().FindObjectOfType<IdleVehicle>();
    ASSERT_NE(parked, nullptr);
    ASSERT_TRUE(trunk);
    EXPECT_EQ(parked->vehicleTruck.Get(), trunk.Get());
    EXPECT_EQ(trunk->parent(), &parked->transform());
    // The crates stay children of the trunk after the exit, but their bodies are simulated again.
    for (Collectable* item : {&first, &second}) {
        EXPECT_EQ(item->transform().parent(), trunk.Get());
        EXPECT_FALSE(IsAtRest(*item)) << "loose in the bed again";
    }
    town.world.StepSeconds(0.5);

    // Knocked off the middle of the bed, the trunk comes back to it at the next entry.
    trunk->SetLocalPosition(trunk->localPosition() + glm::vec3(0.4f, 0.0f, 0.6f));
    // The position is copied before entering, which replaces the parked van. The trunk was pushed
    // about 0.72 away from it, far beyond the tolerance of the final check.
    const glm::vec3 bedCentre = parked->truckPoint->position();
    town.Enter(*parked);

    EXPECT_THAT(town.Stock(), UnorderedElementsAre(&first, &second));
    // Both lists hold the same two crates, so it is the list itself that must differ.
    EXPECT_NE(DataManager::Instance().collectables, firstStock) << "a new list per parked vehicle";
    ASSERT_NE(town.driven(), nullptr);
    EXPECT_EQ(trunk->parent(), &town.driven()->transform());
    EXPECT_LT(glm::distance(trunk->position(), bedCentre), 1e-4f);
}

TEST_F(VehicleTest, TheEnterButtonServesTheVehicleLookedAt) {
    IdleVehicle& left = town.Park({0.0f, kRideHeight, 0.0f});
    IdleVehicle& right = town.Park({10.0f, kRideHeight, 0.0f});
    town.world.Step();

    left.PreReceiver(left.gameObject(), true);
    EXPECT_TRUE(town.enterButton->gameObject().activeSelf());
    EXPECT_TRUE(left.isListenerAdded);
    left.PreReceiver(left.gameObject(), false);
    EXPECT_FALSE(town.enterButton->gameObject().activeSelf());
    EXPECT_FALSE(left.isListenerAdded);
    // A listener left behind here would make the shared button enter the left van as well when the
    // right one is chosen.
    EXPECT_EQ(town.enterButton->onClick.Count(), 0u);

    town.Enter(right);
    ASSERT_NE(town.driven(), nullptr);
    EXPECT_NEAR(town.driven()->transform().position().x, 10.0f, 1e-4f);
    EXPECT_TRUE(left.gameObject().activeSelf());
}

TEST_F(VehicleTest, AParkedVehicleWithoutADriveableVersionKeepsItsLoad) {
    IdleVehicle& van = town.Park({0.0f, kRideHeight, 0.0f});
    // The driveable version is looked up by object name. The fixture registers only
    // MyVehicles/Van, so this name finds no template and the entry has to be given up with the
    // load untouched.
    van.gameObject().SetName("Bus");
    Collectable& item = town.Item(kBed + glm::vec3(1.0f, 0.0f, 0.0f));
    town.world.Step();

    town.Enter(van);
    town.world.Step();

    EXPECT_TRUE(town.world.logs().Contains("MyVehicles/Bus"));
    EXPECT_TRUE(van.gameObject().activeSelf());
    EXPECT_EQ(town.driven(), nullptr);
    EXPECT_EQ(item.transform().parent(), nullptr);
    EXPECT_FALSE(IsAtRest(item));
    EXPECT_TRUE(town.player.OnFootShown());
}

TEST_F(VehicleTest, AnEnteredVehicleWithEmptyBedLeavesAnEmptyStock) {
    IdleVehicle& van = town.Park({0.0f, kRideHeight, 0.0f});
    town.Item(kBed + glm::vec3(1.0f, 0.0f, 0.0f));
    town.world.Step();
    town.Enter(van);
    town.world.Step();
    town.exitButton->Press();
    town.world.Step();
    // This makes sure the stock has an item before front() is used below.
    ASSERT_EQ(town.Stock().size(), 1u);

    // The item is carried off before the next entry.
    town.Stock().front()->transform().SetParent(nullptr);
    // The new spot is more than 50 units from the bed, well outside the radius of 5, so the second
    // entry must not carry over the old stock.
    town.Stock().front()->transform().SetPosition({40.0f, 0.2f, 40.0f});
    town.world.Step();
    town.Enter(*town.world.engine().scenes().FindObjectOfType<IdleVehicle>());
    EXPECT_TRUE(town.Stock().empty());
}

struct NameCase {
    const char* objectName;
    const char* parkedTemplate;
};

class ParkedTemplateNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ParkedTemplateNameTest, DropsEveryCloneMark) {
    EXPECT_EQ(ParkedTemplatePath(GetParam().objectName), GetParam().parkedTemplate);
}

// The mark is removed wherever it stands, not only at the end. In the last case the spaces on both
// sides of it remain, which is why the expected path has two.
INSTANTIATE_TEST_SUITE_P(Names, ParkedTemplateNameTest,
                         testing::Values(NameCase{"Pickup", "IdleVehicles/Pickup"},
                                         NameCase{"Pickup(Clone)", "IdleVehicles/Pickup"},
                                         NameCase{"Pickup(Clone)(Clone)", "IdleVehicles/Pickup"},
                                         NameCase{"Old (Clone) Van", "IdleVehicles/Old  Van"}));

}  // namespace
