#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "content/GameContent.h"
#include "content/world/TownLayout.h"
#include "engine/camera/FollowCamera.h"
#include "engine/input/Key.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/VehicleController.h"
#include "game/common/FadeSystem.h"
#include "game/common/PopupManager.h"
#include "game/player/WaterController.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "tests/support/TestWorld.h"

namespace {

using content::layout::kPondMax;
using content::layout::kPondMin;

// Metres from the water's edge to the point, outward; negative over the water.
float OutOfThePond(const glm::vec3& at) {
    const float dx = std::max(kPondMin.x - at.x, at.x - kPondMax.x);
    const float dz = std::max(kPondMin.z - at.z, at.z - kPondMax.z);
    return std::max(dx, dz);
}

// The game scene with the player at the wheel of the pickup.
class DrivingThroughTownTest : public testing::Test {
protected:
    DrivingThroughTownTest() {
        content::RegisterGameContent(world.engine());
        world.engine().scenes().LoadScene(content::kGameSceneIndex);
        world.Step(3);
        auto* parked = world.engine().scenes().FindObjectOfType<IdleVehicle>();
        if (parked == nullptr) return;
        parked->PreReceiver(parked->gameObject(), true);
        PopupManager::Instance().enterCar->GetComponent<engine::ui::Button>()->Press();
        world.Step(3);
    }

    engine::VehicleController* driven() {
        return VehicleManager::Instance().vehicleRegistry().playerVehicle();
    }

    void Throttle(double seconds) {
        world.engine().input().ReportKey(engine::Key::W, true);
        world.StepSeconds(seconds);
        world.engine().input().ReportKey(engine::Key::W, false);
    }

    // How far the chase camera stands from the point over the pickup it looks at, and how far it would
    // with nothing in the way.
    float ChaseDistance() const {
        const engine::FollowCamera& chase = *VehicleManager::Instance().chaseCamera;
        const glm::vec3 pivot =
            chase.target()->position() + glm::vec3(0.0f, chase.settings().lookAtOffset.y, 0.0f);
        return glm::distance(chase.transform().position(), pivot);
    }
    static float FullChaseDistance() {
        const engine::FollowCameraSettings& settings = VehicleManager::Instance().chaseCamera->settings();
        return glm::length(settings.offset - settings.lookAtOffset);
    }
    // The solid colliders (crowns aside) that the chase camera's near plane would reach into.
    std::vector<std::string> SolidsAroundTheChaseCamera() const {
        const engine::FollowCamera& chase = *VehicleManager::Instance().chaseCamera;
        std::vector<std::string> inside;
        for (const engine::Collider* solid : engine::Physics::OverlapSphere(
                 chase.transform().position(), 0.3f, chase.settings().collisionMask,
                 engine::QueryTriggerInteraction::Ignore)) {
            if (!solid->transform().IsChildOf(chase.target()->root()))
                inside.push_back(solid->transform().parent()->gameObject().name());
        }
        return inside;
    }

    testing_support::TestWorld world{{.frameSeconds = 1.0 / 30.0}};
};

// A pickup driven into the pond from any bank is set back on that bank, clear of the water and facing away
// from it, so driving on takes it away rather than back in, again and again.
TEST_F(DrivingThroughTownTest, APickupDrivenIntoThePondIsSetBackOnABankFacingAwayAndDrivesOn) {
    ASSERT_NE(driven(), nullptr) << "the player got in";
    auto* water = world.engine().scenes().FindObjectOfType<WaterController>();
    ASSERT_NE(water, nullptr);
    const engine::ui::Image& fade = *FadeSystem::Instance().imgFade;
    ASSERT_EQ(water->checkPoints.size(), 4u);
    for (const engine::Ref<engine::Transform>& bank : water->checkPoints) {
        SCOPED_TRACE(bank->gameObject().name());
        // From the bank's checkpoint, turned round to face the water.
        const glm::quat towardsWater =
            bank->rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
        driven()->MoveTo({bank->position() + glm::vec3(0, 0.8f, 0), towardsWater});
        for (int i = 0; i < 30 && fade.enabled(); ++i)
            world.StepSeconds(0.25);
        ASSERT_FALSE(fade.enabled());

        // Until the water puts it back: the screen fades as it does.
        world.engine().input().ReportKey(engine::Key::W, true);
        for (int frame = 0; frame < 300 && !fade.enabled(); ++frame)
            world.Step();
        world.engine().input().ReportKey(engine::Key::W, false);
        ASSERT_TRUE(fade.enabled()) << "it went into the water";
        world.Step();
        const engine::Transform& pickup = driven()->transform();
        const glm::vec3 setDown = pickup.position();
        EXPECT_LT(
            glm::distance(glm::vec2(setDown.x, setDown.z), glm::vec2(bank->position().x, bank->position().z)),
            0.5f)
            << "on the bank it came from";
        world.StepSeconds(1.5);
        // It settles on its wheels under the fade; it does not roll off.
        EXPECT_LT(glm::distance(glm::vec2(pickup.position().x, pickup.position().z),
                                glm::vec2(setDown.x, setDown.z)),
                  0.3f)
            << "and it stays there";
        EXPECT_GT(OutOfThePond(setDown), 3.0f) << "clear of the water, tailgate and all";
        EXPECT_GT(glm::dot(pickup.forward(), bank->forward()), 0.95f) << "facing away from the water";
        EXPECT_GT(pickup.up().y, 0.95f) << "on its wheels";

        Throttle(2.0);
        EXPECT_GT(OutOfThePond(driven()->transform().position()), OutOfThePond(setDown) + 4.0f)
            << "driving on takes it away from the pond";
    }
}

// Street trees hang their crowns low over the kerb; a pickup driving under one passes beneath the leaves.
TEST_F(DrivingThroughTownTest, APickupDrivesOnUnderALowTreeCrown) {
    ASSERT_NE(driven(), nullptr) << "the player got in";
    // The lowest crown over open ground, with room to drive under it beside its trunk.
    const engine::SphereCollider* lowest = nullptr;
    float lowestBottom = 0.0f;
    for (engine::SphereCollider* crown :
         world.engine().scenes().FindObjectsOfType<engine::SphereCollider>()) {
        if (crown->gameObject().name() != "Crown") continue;
        const float radius = crown->radius() * crown->transform().lossyScale().y;
        const float bottom = crown->transform().position().y - radius;
        if (lowest == nullptr || bottom < lowestBottom) {
            lowest = crown;
            lowestBottom = bottom;
        }
    }
    ASSERT_NE(lowest, nullptr);
    ASSERT_LT(lowestBottom, 2.1f) << "low enough to meet the cab";
    const glm::vec3 trunk = lowest->transform().parent()->position();
    // Along X, just clear of the trunk: the cab, some 2.3 m high, passes under the crown.
    const glm::vec3 start{trunk.x - 8.0f, 0.8f, trunk.z + 1.25f};
    driven()->MoveTo({start, glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0))});
    world.Step();
    Throttle(3.0);
    const glm::vec3 at = driven()->transform().position();
    EXPECT_GT(at.x, trunk.x + 2.0f) << "it got past the tree at (" << trunk.x << ", " << trunk.z << ")";
    EXPECT_GT(driven()->transform().up().y, 0.95f) << "on its wheels";
}

// Along the fronts of the middle street, close to the kerb, the pickup passes under one crown after another:
// the chase camera stays behind it at its distance. Backed up to a front, the camera comes in short of the
// wall.
TEST_F(DrivingThroughTownTest, TheChaseCameraStaysBehindUnderTheStreetTreesAndComesInAtAWall) {
    ASSERT_NE(driven(), nullptr) << "the player got in";
    // Westwards in the north lane, the pickup's side a hand's width from the kerb, past the offices with
    // their canopies, 3 m on beyond the pavement with its trees and lamps.
    const float lane = content::layout::kRoadHalfWidth - 0.95f - 0.1f;
    const glm::quat west = glm::angleAxis(-glm::half_pi<float>(), glm::vec3(0, 1, 0));
    const float full = FullChaseDistance();
    float nearest = full;
    float nearestAt = 0.0f;
    for (float x = 48.0f; x > 2.0f; x -= 8.0f * static_cast<float>(world.FrameSeconds())) {
        driven()->MoveTo({{x, 0.8f, lane}, west});
        world.Step();
        if (x > 36.0f) continue;  // the camera catching up
        if (ChaseDistance() < nearest) {
            nearest = ChaseDistance();
            nearestAt = x;
        }
        ASSERT_EQ(SolidsAroundTheChaseCamera(), std::vector<std::string>{}) << "at x " << x;
    }
    EXPECT_GT(nearest, full * 0.95f) << "pulled in at x " << nearestAt;

    // Stopped on the pavement facing the street, its tailgate a metre from an office front.
    const float front = 8.0f - 0.15f;
    driven()->MoveTo(
        {{19.0f, 1.0f, front - 1.0f - 2.5f}, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0))});
    world.StepSeconds(1.0);
    EXPECT_LT(ChaseDistance(), 4.0f);
    EXPECT_LT(VehicleManager::Instance().chaseCamera->transform().position().z, front - 0.3f)
        << "in front of the wall";
    EXPECT_EQ(SolidsAroundTheChaseCamera(), std::vector<std::string>{});
}

}  // namespace
