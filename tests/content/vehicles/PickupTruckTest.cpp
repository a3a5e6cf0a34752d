/*
 * Takes a pickup from parked to driven and parked again, on flat ground with no town around it.
 * The fixture builds the vehicle system, the driving controls on a HUD canvas and a popup manager
 * that points at the same buttons. Tests offer the enter button and press it, feed keys or touches
 * to the shared input, and step the world before reading results. Parking comes before getting in,
 * and getting in before there is a driven vehicle to read.
 */
#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/hud/RewardedVideoButton.h"
#include "content/vehicles/PickupTruck.h"
#include "content/vehicles/VehicleControls.h"
#include "content/vehicles/VehicleSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilders.h"
#include "engine/vehicle/VehicleController.h"
#include "game/common/PopupManager.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "game/storage/interaction/InteractableObject.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using testing::UnorderedElementsAre;

// Yaw from the forward vector, with X as the first argument of atan2, so 0 looks along +Z and 90
// along +X: forward (1, 0, 0) gives atan2(1, 0), or 90 degrees. The result jumps between -180 and
// 180, so two headings can be compared directly only away from that seam.
float HeadingDegrees(const engine::Transform& transform) {
    const glm::vec3 forward = transform.forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// The town's vehicle side on flat ground: the vehicle system, the driving controls on a HUD canvas wired to
// the popup manager, and the pickup templates.
class PickupTest : public testing::Test {
protected:
    PickupTest() {
        content::RegisterVehicleTemplates(ui.world().engine());
        engine::GameObject& ground = ui.world().Create("Ground");
        // Two triangles share the diagonal from corner 0 to corner 2 and make a 600 m square at
        // height 0. Their order gives an upward normal: edges (0, 0, 600) and (600, 0, 600) have a
        // cross product along +Y.
        const glm::vec3 corners[] = {{-300, 0, -300}, {-300, 0, 300}, {300, 0, 300}, {300, 0, -300}};
        const std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
        ground.AddComponent<engine::MeshCollider>().SetMesh(corners, triangles);

        vehicles = &content::BuildVehicleSystem(ui.scene());
        engine::ui::Canvas& hud = engine::ui::MakeCanvas(ui.scene(), "HUD Canvas", {1920.0f, 1080.0f}, 0.5f);
        controls = content::BuildVehicleControls(hud.transform());
        PopupManager& popups = ui.world().Create("Popups").AddComponent<PopupManager>();
        popups.vehicleControlUI = controls.vehicleControlUI;
        popups.enterCar = controls.enterCar;
        popups.exitCar = controls.exitCar;
    }

    engine::Scene& scene() { return ui.scene(); }
    engine::Input& input() { return ui.input(); }
    engine::VehicleController* driven() { return vehicles->vehicleRegistry().playerVehicle(); }

    IdleVehicle& Park(const glm::vec3& ground, float heading) {
        engine::GameObject* parked = content::ParkPickup(scene(), ground, heading);
        return *parked->GetComponent<IdleVehicle>();
    }

    // The layer has to stay equal to the one in the parked pickup's interactableLayer, which is
    // checked to be 12. The crate is a free body that falls and comes to rest, so step the world
    // before relying on its place.
    Collectable& Crate(const glm::vec3& position) {
        engine::GameObject& item = ui.world().Create("Crate");
        item.SetLayer(12);
        item.transform().SetPosition(position);
        item.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.4f));
        item.AddComponent<engine::Rigidbody>().SetMass(10.0f);
        return item.AddComponent<Collectable>();
    }

    // Offering comes first: PreReceiver with true stands in for the player looking at the pickup,
    // and the press then acts on the pickup offered. After getting out, look the parked pickup up
    // again rather than reuse this reference.
    void Enter(IdleVehicle& parked) {
        parked.PreReceiver(parked.gameObject(), true);
        controls.enterCar->GetComponent<engine::ui::Button>()->Press();
    }

    // Inside the load bed's walls, resting on its floor.
    static bool LiesInTheBed(const IdleVehicle& parked, const Collectable& item) {
        // Measuring in the pickup's own space keeps the limits valid at every heading and place.
        // The bed lies at negative Z: a crate at local (0.3, 0.8, -1.0) is inside, while one at z
        // 0.5 is ahead of the bed and one at y 0.3 is below the lower limit.
        const glm::vec3 local = parked.transform().InverseTransformPoint(item.transform().position());
        return std::abs(local.x) < 0.85f && local.z < -0.2f && local.z > -2.4f && local.y > 0.55f &&
               local.y < 1.0f;
    }

    testing_support::UiTestWorld ui{{1920, 1080}};
    VehicleManager* vehicles = nullptr;
    content::VehicleControls controls;
};

TEST_F(PickupTest, TheParkedAndDriveablePickupsShareTheirName) {
    IdleVehicle& parked = Park({0.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(parked.gameObject().name(), content::kPickupName);
    EXPECT_EQ(parked.interactableLayer, engine::LayerMask::Of(12));
    ASSERT_TRUE(parked.spawnPoints);
    ASSERT_GE(parked.spawnPoints->childCount(), 1);
    EXPECT_LT(parked.spawnPoints->GetChild(0)->localPosition().x, -1.0f) << "beside the driver's door";
    auto* interactive = parked.gameObject().GetComponent<InteractableObject>();
    ASSERT_NE(interactive, nullptr);
    EXPECT_EQ(interactive->preInteractReceiver.Get(), &parked.gameObject());

    engine::GameObject* driveable =
        ui.world().engine().resources().Instantiate(content::kDriveablePickupTemplate, scene());
    ASSERT_NE(driveable, nullptr);
    EXPECT_EQ(driveable->name(), content::kPickupName);
    EXPECT_NE(driveable->GetComponent<engine::VehicleController>(), nullptr);
    EXPECT_EQ(driveable->tag(), "Vehicle");
}

TEST_F(PickupTest, ItemsDroppedInTheBedRideToTheNextParkingPlaceAndRestInItsBed) {
    IdleVehicle& parked = Park({0.0f, 0.0f, 0.0f}, 90.0f);
    const glm::vec3 bed = parked.truckPoint->position();
    // These offsets are in world axes. With the pickup at heading 90 its length runs along X, so
    // 3.5 m along Z puts the third crate beside it on the road, where it must not count as load.
    Collectable& front = Crate(bed + glm::vec3(0.3f, 0.6f, 0.3f));
    Collectable& back = Crate(bed + glm::vec3(-0.6f, 0.6f, -0.4f));
    Collectable& onTheRoad = Crate(parked.transform().position() + glm::vec3(0.0f, -0.4f, 3.5f));
    ui.world().StepSeconds(1.5);
    ASSERT_TRUE(LiesInTheBed(parked, front)) << "the parked bed holds what is dropped in it";
    ASSERT_TRUE(LiesInTheBed(parked, back));

    Enter(parked);
    ASSERT_NE(driven(), nullptr);
    // The matcher wants exactly these two in whichever order, so taking the crate on the road
    // would fail here as surely as leaving one behind.
    EXPECT_THAT(*DataManager::Instance().collectables, UnorderedElementsAre(&front, &back));
    ASSERT_TRUE(vehicles->chaseCamera);
    EXPECT_TRUE(vehicles->chaseCamera->gameObject().activeInHierarchy());
    EXPECT_EQ(vehicles->chaseCamera->target(), &driven()->transform());

    ui.world().StepSeconds(1.0);
    EXPECT_NEAR(driven()->transform().position().y, content::kPickupRideHeight, 0.1f)
        << "the driveable pickup stands on its wheels where the parked one stood";
    // Three seconds of throttle, then Space to bring the pickup to rest. The place recorded
    // afterwards is compared with the next parking place to 0.1 m, so a pickup still rolling when
    // E is pressed could miss it.
    input().ReportKey(engine::Key::W, true);
    ui.world().StepSeconds(3.0);
    input().ReportKey(engine::Key::W, false);
    input().ReportKey(engine::Key::Space, true);
    ui.world().StepSeconds(2.5);
    input().ReportKey(engine::Key::Space, false);
    const glm::vec3 stopped = driven()->transform().position();
    const float heading = HeadingDegrees(driven()->transform());
    EXPECT_GT(glm::distance(stopped, glm::vec3(0.0f)), 10.0f);
    EXPECT_GT(driven()->transform().up().y, 0.98f) << "upright";

    input().ReportKey(engine::Key::E, true);
    ui.world().Step();
    input().ReportKey(engine::Key::E, false);
    ui.world().Step();

    ASSERT_EQ(driven(), nullptr);
    auto* next = ui.world().engine().scenes().FindObjectOfType<IdleVehicle>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject().name(), content::kPickupName);
    // The stop is over 10 m from the start, so being within 0.1 m of it also shows that this is
    // not a pickup left standing at the first parking place.
    EXPECT_LT(glm::distance(next->transform().position(), stopped), 0.1f);
    EXPECT_NEAR(HeadingDegrees(next->transform()), heading, 1.0f);
    EXPECT_FALSE(vehicles->chaseCamera->gameObject().activeInHierarchy());
    ui.world().StepSeconds(1.5);
    EXPECT_TRUE(LiesInTheBed(*next, front)) << "loose again, it rests in the new bed";
    EXPECT_TRUE(LiesInTheBed(*next, back));
    EXPECT_EQ(onTheRoad.transform().parent(), nullptr);
}

TEST_F(PickupTest, TheButtonsStartHiddenAndThePedalsDriveWhileHeld) {
    ASSERT_NE(controls.enterCar, nullptr);
    EXPECT_EQ(controls.enterCar->name(), "EnterCar");
    EXPECT_EQ(controls.exitCar->name(), "ExitCar");
    EXPECT_NE(controls.exitCar->GetComponent<engine::ui::Button>(), nullptr);
    EXPECT_FALSE(controls.enterCar->activeSelf());
    EXPECT_FALSE(controls.exitCar->activeSelf());
    EXPECT_FALSE(controls.vehicleControlUI->activeSelf());

    controls.vehicleControlUI->SetActive(true);
    ui.Step();
    const engine::Transform& panel = controls.vehicleControlUI->transform();
    const glm::vec2 gas = testing_support::UiTestWorld::CenterOf(*engine::ui::FindDeepChild(panel, "Gas"));
    const glm::vec2 left =
        testing_support::UiTestWorld::CenterOf(*engine::ui::FindDeepChild(panel, "SteerLeft"));
    input().ReportTouch(0, gas, true);
    input().ReportTouch(1, left, true);
    ui.Step(2);
    engine::VehicleInput asked = vehicles->driverInput().ReadVehicleInput();
    EXPECT_EQ(asked.throttle, 1.0f);
    EXPECT_EQ(asked.steer, -1.0f);

    input().ReportTouch(0, gas, false);
    input().ReportTouch(1, left, false);
    // Both pads are let go and S goes down before the same step, so a throttle of -1 can come only
    // from the key, and a steer left over from the pad would show as non-zero.
    input().ReportKey(engine::Key::S, true);
    ui.Step(2);
    asked = vehicles->driverInput().ReadVehicleInput();
    EXPECT_EQ(asked.throttle, -1.0f) << "with the pads released the keys drive";
    EXPECT_EQ(asked.steer, 0.0f);
}

// E gets in while the enter button is offered and gets out at the wheel; the press that gets the player in
// does not also get them out.
TEST_F(PickupTest, TheEKeyGetsInWhileTheEnterButtonIsOfferedAndGetsOutAgain) {
    IdleVehicle& parked = Park({0.0f, 0.0f, 0.0f}, 0.0f);
    ui.Step();
    // One frame with the key down and three after it: if the press that got the player in also got
    // them out, there is time for that to show as a null vehicle.
    const auto pressE = [&] {
        input().ReportKey(engine::Key::E, true);
        ui.Step();
        input().ReportKey(engine::Key::E, false);
        ui.Step(3);
    };
    pressE();
    EXPECT_EQ(driven(), nullptr) << "not looking at the pickup: E does nothing";

    parked.PreReceiver(parked.gameObject(), true);
    ui.Step();
    pressE();
    ASSERT_NE(driven(), nullptr) << "E got in";
    EXPECT_TRUE(controls.exitCar->activeSelf());
    EXPECT_FALSE(controls.enterCar->activeSelf());

    pressE();
    EXPECT_EQ(driven(), nullptr) << "E got out";
    EXPECT_NE(ui.world().engine().scenes().FindObjectOfType<IdleVehicle>(), nullptr);
}

// On the right-hand side the enter and exit buttons never cover the HUD's rewarded-video button, which shows
// on foot and at the wheel.
TEST_F(PickupTest, TheEnterAndExitButtonsKeepClearOfTheFreeCoinsButton) {
    // The cast is unchecked, so the enter button must stay under a parent that is a RectTransform.
    // The free-coins button is built under that same parent, which puts both in one layout.
    auto& hud = static_cast<engine::ui::RectTransform&>(*controls.enterCar->transform().parent());
    content::BuildRewardedVideoButton(hud, 200, nullptr);
    controls.enterCar->SetActive(true);
    controls.exitCar->SetActive(true);
    ui.Step();
    engine::Transform* free = engine::ui::FindDeepChild(hud.transform(), content::kRewardedVideoButtonName);
    ASSERT_NE(free, nullptr);
    const auto overlap = [](const engine::Transform& a, const engine::Transform& b) {
        const engine::ui::Rect ra = static_cast<const engine::ui::RectTransform&>(a).ScreenRect();
        const engine::ui::Rect rb = static_cast<const engine::ui::RectTransform&>(b).ScreenRect();
        // Strict comparisons let edges touch: a rectangle ending at x 100 and one starting at x
        // 100 do not overlap, as 100 < 100 is false.
        return ra.x < rb.xMax() && rb.x < ra.xMax() && ra.y < rb.yMax() && rb.y < ra.yMax();
    };
    for (const engine::GameObject* button : {controls.enterCar, controls.exitCar}) {
        SCOPED_TRACE(button->name());
        EXPECT_FALSE(overlap(button->transform(), *free));
    }
}

// The driving arrow hangs over the cab of the pickup being driven, wherever the chase camera is pushed.
TEST_F(PickupTest, TheDrivingArrowHangsOverTheDrivenPickup) {
    IdleVehicle& parked = Park({5.0f, 0.0f, 5.0f}, 90.0f);
    ui.Step();
    Enter(parked);
    ASSERT_NE(driven(), nullptr);
    engine::GameObject& arrow = vehicles->dirArrow->gameObject();
    arrow.SetActive(true);
    // W stays down to the end, so the arrow is measured over a moving pickup. With only a
    // centimetre of slack sideways, it has to follow the pickup's position in the same frame, not
    // the one before.
    input().ReportKey(engine::Key::W, true);
    ui.world().StepSeconds(2.0);
    const glm::vec3 over = arrow.transform().position() - driven()->transform().position();
    EXPECT_LT(glm::length(glm::vec2(over.x, over.z)), 0.01f);
    EXPECT_GT(over.y, 1.9f) << "above the cab";
}

}  // namespace
