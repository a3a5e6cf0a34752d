/*
 * Checks the player manager: hiding the walking player for a vehicle and standing it on free
 * ground afterwards, gating its controls, aiming the path arrow, moving the camera and paying the
 * starting money once. Most tests run on the shared player fixture and drive the manager through
 * vehicle events, the path system or direct calls. Some effects are expected at once and others
 * only after frames have run, and where a test steps shows which. The money tests instead start
 * whole engines one after another on the same data folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/camera/FollowCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/player/FirstPersonController.h"
#include "engine/traffic/TrafficComponent.h"
#include "game/guide/DirectionalArrow.h"
#include "game/guide/PathSystem.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/TempDirectory.h"

namespace {

using player_tests::PlayerFixture;

class PlayerManagerTest : public ::testing::Test {
protected:
    // The order of these members matters: the fixture is built inside the world, and the reference
    // below is taken from the fixture.
    testing_support::TestWorld world;
    PlayerFixture fixture{world};
    PlayerManager& player = fixture.player;
};

TEST_F(PlayerManagerTest, ShowsThePlayerOnItsFirstFrameAndHidesItForAVehicle) {
    world.Step();
    EXPECT_TRUE(fixture.OnFootShown());
    EXPECT_TRUE(fixture.fade.imgFade->enabled()) << "showing the player fades in from black";

    engine::GameObject& parked = world.Create("Pickup");
    // The event reaches the manager during the call, so the result is checked without a further
    // frame.
    VehicleManager::OnVehicleEnter.Raise(parked.transform());
    EXPECT_TRUE(fixture.OnFootHidden());
}

TEST_F(PlayerManagerTest, StaysHiddenWhileTheDrivingControlsAreShown) {
    world.Step();
    // Visible driving controls overrule a request to show the player, so asking again only works
    // once they are hidden.
    fixture.vehicleControls.SetActive(true);
    player.PlayerStatus(true);
    EXPECT_TRUE(fixture.OnFootHidden());

    fixture.vehicleControls.SetActive(false);
    player.PlayerStatus(true);
    EXPECT_TRUE(fixture.OnFootShown());
}

TEST_F(PlayerManagerTest, LeavingAVehicleStandsTheBodyAtItsFirstSpawnPoint) {
    world.Step();
    // Hides the player first, so that being shown afterwards is the work of the exit. It is also a
    // different vehicle without spawn points, so the exit has to use the one it is given.
    VehicleManager::OnVehicleEnter.Raise(world.Create("Old Pickup").transform());

    engine::GameObject& parked = world.Create("Pickup");
    parked.transform().SetPosition({10, 0, 4});
    engine::GameObject& spawnPoints = world.Create("Spawn Points", &parked.transform());
    engine::GameObject& door = world.Create("Driver Door", &spawnPoints.transform());
    // Local to a vehicle at (10, 0, 4) that is not turned, this puts the door at (8, 0, 4).
    door.transform().SetLocalPosition({-2, 0, 0});
    door.transform().SetLocalEulerAngles({0, 90, 0});
    parked.AddComponent<IdleVehicle>().spawnPoints = spawnPoints.transform();

    VehicleManager::OnVehicleExit.Raise(parked.transform());
    EXPECT_TRUE(fixture.OnFootShown());
    const glm::vec3 stood = fixture.body.transform().position();
    EXPECT_NEAR(glm::distance(stood, glm::vec3(8, 0, 4)), 0.0f, 1e-4f);
    EXPECT_NEAR(fixture.body.transform().eulerAngles().y, 90.0f, 1e-3f);
}

// A tree or a sign at head height by the driver's door: the player steps out on the other side instead of
// into it; with that side walled too, behind the vehicle, and with that blocked as well, before it.
TEST_F(PlayerManagerTest, LeavingAVehicleHemmedInStandsTheBodyOnFreeGround) {
    world.Step();
    engine::GameObject& parked = world.Create("Pickup");
    parked.transform().SetPosition({10, 0, 4});
    engine::GameObject& spawnPoints = world.Create("Spawn Points", &parked.transform());
    world.Create("Driver Door", &spawnPoints.transform()).transform().SetLocalPosition({-2, 0, 0});
    parked.AddComponent<IdleVehicle>().spawnPoints = spawnPoints.transform();
    struct Obstacle {
        glm::vec3 at;
        glm::vec3 size;
    };
    const Obstacle trunkByTheDoor{{8, 2, 4}, {0.6f, 4.0f, 0.6f}};
    // Spans heights of 1.5 to 1.8 m only, so a check near the ground would miss it.
    const Obstacle signAtHeadHeight{{8, 1.65f, 4}, {0.6f, 0.3f, 0.6f}};
    // The driver's door mirrored across the vehicle: 2 m to the other side of x = 10.
    const Obstacle trunkOtherSide{{12, 2, 4}, {0.6f, 4.0f, 0.6f}};
    // Covers (10, 0, 0.5), the place behind the vehicle where the player would otherwise stand,
    // 3.5 m back from its centre.
    const Obstacle wallBehind{{10, 2, 0.5f}, {3.0f, 4.0f, 0.4f}};
    struct Case {
        const char* what;
        std::vector<Obstacle> obstacles;
        glm::vec3 stands;
    };
    // Each case blocks the place the one before it fell back to. The last leaves only z = 7.5, as
    // far before the vehicle as 0.5 is behind it.
    const Case cases[] = {
        {"a tree at the driver's door", {trunkByTheDoor}, {12, 0, 4}},
        {"a sign at head height there", {signAtHeadHeight}, {12, 0, 4}},
        {"trees on both sides", {trunkByTheDoor, trunkOtherSide}, {10, 0, 0.5f}},
        {"both sides and the back", {trunkByTheDoor, trunkOtherSide, wallBehind}, {10, 0, 7.5f}},
    };
    for (const Case& c : cases) {
        std::vector<engine::GameObject*> placed;
        for (const Obstacle& obstacle : c.obstacles) {
            engine::GameObject& solid = world.Create("Obstacle");
            solid.transform().SetPosition(obstacle.at);
            solid.AddComponent<engine::BoxCollider>().SetSize(obstacle.size);
            placed.push_back(&solid);
        }
        world.Step();
        VehicleManager::OnVehicleExit.Raise(parked.transform());
        EXPECT_NEAR(glm::distance(fixture.body.transform().position(), c.stands), 0.0f, 1e-4f) << c.what;
        // Switched off so that the next case meets only its own obstacles.
        for (engine::GameObject* solid : placed)
            solid->SetActive(false);
    }
}

TEST_F(PlayerManagerTest, TheTrafficFollowsThePlayersCentre) {
    engine::GameObject& traffic = world.Create("Traffic");
    // The manager finds the traffic by this tag, not through a reference.
    traffic.SetTag(PlayerManager::kTrafficSystemTag);
    auto& component = traffic.AddComponent<engine::TrafficComponent>();
    // The player's object is enabled before the traffic was tagged; enabling again finds it.
    player.gameObject().SetActive(false);
    player.gameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(component.player(), &fixture.body.transform());
}

TEST_F(PlayerManagerTest, CanControlGatesTheWalker) {
    auto& walker = fixture.body.AddComponent<engine::FirstPersonController>();
    fixture.body.AddComponent<engine::CharacterController>();
    player.firstPersonController = walker;
    world.Step();
    EXPECT_TRUE(walker.canControl());

    // A change to the bare field reaches the walker on the next frame, whereas ControlsStatus
    // below acts at once and sets the field too.
    player.canControl = false;  // as a tutorial step sets it
    world.Step();
    EXPECT_FALSE(walker.canControl());

    player.ControlsStatus(true);
    EXPECT_TRUE(walker.canControl());
    EXPECT_TRUE(player.canControl);
}

TEST_F(PlayerManagerTest, PathArrowShowsExactlyWhileAPathIsSet) {
    engine::GameObject& arrow = world.Create("Arrow", &fixture.cameraRig.transform());
    player.dirArrow = arrow.AddComponent<DirectionalArrow>();
    // Hidden to begin with, so that it is SetPath that brings it up.
    arrow.SetActive(false);
    engine::GameObject& site = world.Create("Site");
    site.transform().SetPosition({10, 0, 0});
    world.Step();

    // The arrow appears within the call. The frames that follow make sure the regular update does
    // not hide it again, and also turn it towards the site.
    PathSystem::Instance().SetPath(site.transform());
    EXPECT_TRUE(arrow.activeSelf());
    world.Step(5);
    EXPECT_TRUE(arrow.activeSelf()) << "the arrow keeps showing while the path is set";
    // Level, pointing along +X from the player at the origin.
    EXPECT_NEAR(glm::distance(arrow.transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-4f);

    PathSystem::Instance().DisablePath();
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_FALSE(PathSystem::Instance().pathStatus);
}

TEST_F(PlayerManagerTest, CameraPresetsMoveTheFollowOffsetOverASecond) {
    auto& camera = world.Create("Follow Camera").AddComponent<engine::FollowCamera>();
    player.followCamera = camera;
    world.Step();

    player.CameraSettings();
    // The look-at offset and the damping jump to the preset at once; only the follow offset is
    // moved over time.
    EXPECT_EQ(camera.settings().lookAtOffset, glm::vec3(0.0f));
    EXPECT_EQ(camera.settings().positionDamping, 0.0f);
    EXPECT_EQ(camera.settings().rotationDamping, 4.0f);
    world.StepSeconds(0.5);
    // Halfway through the second the offset must not have arrived yet; at 1.1 s it has.
    EXPECT_NE(camera.settings().offset, glm::vec3(0, 10, -10));
    world.StepSeconds(0.6);
    EXPECT_NEAR(glm::distance(camera.settings().offset, glm::vec3(0, 10, -10)), 0.0f, 1e-4f);

    player.CenterCameraSettings();
    world.StepSeconds(0.3);
    // A new preset takes over midway, from where the camera is.
    player.CameraSettings();
    // Long enough for both moves to have ended. If the interrupted one still wrote its own offset,
    // the camera would not rest exactly on the later preset.
    world.StepSeconds(1.1);
    EXPECT_NEAR(glm::distance(camera.settings().offset, glm::vec3(0, 10, -10)), 0.0f, 1e-4f);
}

TEST_F(PlayerManagerTest, PauseHidesTheControlsCanvasAndPlayShowsIt) {
    engine::GameObject& canvas = world.Create("Controls Canvas");
    player.canvas = canvas;
    player.UpdateGameState(FPS::InputSystem::GameState::Pause);
    EXPECT_FALSE(canvas.activeSelf());
    // None does not bring the canvas back after a pause; only Play does.
    player.UpdateGameState(FPS::InputSystem::GameState::None);
    EXPECT_FALSE(canvas.activeSelf());
    player.UpdateGameState(FPS::InputSystem::GameState::Play);
    EXPECT_TRUE(canvas.activeSelf());
}

// A launch of the game on a data folder that outlives it.
class Launch {
public:
    explicit Launch(const std::filesystem::path& dataDirectory) {
        engine::EngineConfig config;
        config.dataDirectory = dataDirectory;
        config.assetsDirectory = LOCKUP_SOURCE_ASSETS_DIR;
        m_Engine = std::make_unique<engine::Engine>(std::move(config));
        engine::Scene& scene = m_Engine->scenes().CreateScene("Game");
        m_Player = &scene.CreateGameObject("Player").AddComponent<PlayerManager>();
        // The amount and the flag that it is known are set together, as if the player's settings
        // had been read.
        m_Player->amountMoney = 500;
        m_Player->amountMoneyIsKnown = true;
    }
    PlayerManager& player() { return *m_Player; }
    int coins() { return VelmoraSDKSlim::StorageManager::Instance().CoinsAmount(); }

private:
    std::unique_ptr<engine::Engine> m_Engine;
    // Points into a scene of the engine above and is valid only as long as that engine.
    PlayerManager* m_Player;
};

TEST(PlayerManagerGrantTest, TheStartingGrantIsPaidOncePerInstall) {
    // Declared before the launches, so the folder is removed only after the last of them has shut
    // down.
    testing_support::TempDirectory data;
    int first = 0;
    {
        // The block ends this run before the next opens the same folder, so two engines never
        // share it.
        Launch launch(data.path());
        // Balances are compared with this starting value, so the test does not depend on how many
        // coins a new install holds.
        first = launch.coins();
        launch.player().AddMoney();
        EXPECT_EQ(launch.coins(), first + 500);
        // A second call in the same run pays nothing more.
        launch.player().AddMoney();
        EXPECT_EQ(launch.coins(), first + 500);
    }
    Launch again(data.path());
    // The coins themselves were saved; the call after this checks that the mark of having paid was
    // saved as well.
    EXPECT_EQ(again.coins(), first + 500);
    again.player().AddMoney();
    EXPECT_EQ(again.coins(), first + 500);
}

// A player.json that could not be read leaves the grant unknown: nothing is paid and nothing is marked, so
// the launch after the file is mended pays it.
TEST(PlayerManagerGrantTest, AGrantWhoseAmountWasNotReadIsPaidOnceItIs) {
    testing_support::TempDirectory data;
    int first = 0;
    {
        Launch broken(data.path());
        first = broken.coins();
        // Stands for the failed read: no amount, and the flag saying that the zero is not a real
        // value.
        broken.player().amountMoney = 0;
        broken.player().amountMoneyIsKnown = false;
        broken.player().AddMoney();
        EXPECT_EQ(broken.coins(), first);
    }
    Launch mended(data.path());
    mended.player().AddMoney();
    // The full amount arrives, so the broken run cannot have marked the grant as paid.
    EXPECT_EQ(mended.coins(), first + 500);
}

}  // namespace
