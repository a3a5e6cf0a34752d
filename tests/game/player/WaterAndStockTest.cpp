/*
 * Checks where a body that falls into water is put back, how a sold item leaves the shared stock
 * list, and how money amounts round to the cent. The water tests share a world holding the player
 * and a pond, and the checkpoint helper appends to the pond's list in call order, which is what
 * settles a tie. Most of them call the distance search directly, while one lets physics carry the
 * player into a trigger volume. The stock and money tests stand alone.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Money.h"
#include "game/player/WaterController.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using player_tests::PlayerFixture;

class WaterControllerTest : public ::testing::Test {
protected:
    engine::Transform& CheckPoint(const glm::vec3& at) {
        engine::GameObject& point = world.Create("Check Point");
        point.transform().SetPosition(at);
        water.checkPoints.push_back(point.transform());
        return point.transform();
    }

    testing_support::TestWorld world;
    PlayerFixture fixture{world};
    WaterController& water = world.Create("Pond").AddComponent<WaterController>();
};

TEST_F(WaterControllerTest, PutsThePlayerOnTheNearestCheckPointTheEarlierOnATie) {
    world.Step();
    fixture.body.SetTag("Player");
    CheckPoint({5, 0, 0});
    const engine::Transform& second = CheckPoint({0, 0, 2});
    CheckPoint({-2, 0, 0});
    // The body stands at the origin, so the distances are 5, 2 and 2. The last two tie, and the
    // checkpoint added earlier wins.
    water.CheckShortestDistance(fixture.body, WaterController::kPlayerIndex);
    EXPECT_EQ(fixture.body.transform().position(), second.position());
    EXPECT_TRUE(fixture.body.activeSelf());
    // The chosen checkpoint has index 1 and lay 2 away, so zeros here mean the search clears its
    // working values once the body is moved.
    EXPECT_EQ(water.indexObj, 0);
    EXPECT_EQ(water.shortDistance, 0.0f);
    EXPECT_TRUE(fixture.fade.imgFade->enabled());
}

TEST_F(WaterControllerTest, APlayerFallingInIsPutBack) {
    const engine::Transform& bank = CheckPoint({0, 0.5f, 8});
    engine::GameObject& ground = world.Create("Bank");
    // The box is 1 high around y = -0.5, which puts its top at y = 0, so the returned player has
    // something to stand on below the checkpoint.
    ground.transform().SetPosition({0, -0.5f, 8});
    ground.AddComponent<engine::BoxCollider>().SetSize({4, 1, 4});
    engine::GameObject& pond = water.gameObject();
    pond.AddComponent<engine::BoxCollider>().SetSize({4, 1, 4});
    pond.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    fixture.body.SetTag("Player");
    fixture.body.transform().SetPosition({0, 3, 0});
    fixture.body.AddComponent<engine::BoxCollider>();
    fixture.body.AddComponent<engine::Rigidbody>();
    world.StepSeconds(1.5);
    EXPECT_NEAR(glm::distance(fixture.body.transform().position(), bank.position()), 0.0f, 0.5f);
}

TEST_F(WaterControllerTest, AParkedVehicleFallingInOnlyFadesTheScreen) {
    world.Create("Vehicles").AddComponent<VehicleManager>();
    world.Step();
    CheckPoint({0, 0, 8});
    engine::GameObject& parked = world.Create("Pickup");
    parked.SetTag("Vehicle");
    parked.transform().SetPosition({1, 0, 1});
    water.CheckShortestDistance(parked, WaterController::kVehicleIndex);
    // The only checkpoint is at z = 8, so an unchanged position shows that a vehicle nobody drives
    // is not carried there.
    EXPECT_EQ(parked.transform().position(), glm::vec3(1, 0, 1));
    EXPECT_EQ(fixture.body.transform().position(), glm::vec3(0.0f));
}

TEST_F(WaterControllerTest, WithoutCheckPointsNothingMovesAndTheFaultIsReported) {
    fixture.body.transform().SetPosition({3, 0, 3});
    water.CheckShortestDistance(fixture.body, WaterController::kPlayerIndex);
    EXPECT_EQ(fixture.body.transform().position(), glm::vec3(3, 0, 3));
    EXPECT_TRUE(world.logs().Contains("has no checkpoint"));
}

TEST(DataManagerTest, ASoldItemLeavesTheSharedListAndTheWorld) {
    testing_support::TestWorld world;
    auto& data = world.Create("Data").AddComponent<DataManager>();
    std::shared_ptr<DataManager::CollectableList> truck = std::make_shared<DataManager::CollectableList>();
    data.collectables = truck;  // the vehicle hands over its very list
    auto& lamp = world.Create("Lamp").AddComponent<Collectable>();
    auto& clock = world.Create("Clock").AddComponent<Collectable>();
    truck->push_back(lamp);
    truck->push_back(clock);
    // This handle is taken before the removal because it turns empty once the object is destroyed,
    // whereas the plain reference would dangle.
    engine::Ref<engine::GameObject> lampObject = lamp.gameObject();

    data.RemoveCollectable(lamp);
    ASSERT_EQ(truck->size(), 1u);
    EXPECT_EQ((*truck)[0], &clock);
    world.Step();
    EXPECT_FALSE(lampObject);
}

TEST(MoneyTest, RoundsToTheCentAndConvertsBothWays) {
    struct Case {
        double given;
        double value;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties at 12.5 and 37.5 cents. Both go
    // to the even cent, giving 0.12 and 0.38.
    for (const Case& c : {Case{10.126, 10.13}, Case{-3.333, -3.33}, Case{0.125, 0.12}, Case{0.375, 0.38},
                          Case{199.0, 199.0}}) {
        const Money money = c.given;
        EXPECT_DOUBLE_EQ(money.Value(), c.value) << c.given;
        const Money copy(money);
        EXPECT_DOUBLE_EQ(static_cast<double>(copy), c.value);
    }
}

}  // namespace
