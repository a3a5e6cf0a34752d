/*
 * Pins the level flow that GameManager runs: the state each operation leaves behind, what it
 * changes in storage, and which events it announces in which order. A typical test launches both
 * managers in a simulated world, starts watching the static events, calls an operation and takes
 * the recorded names, which also empties the recorder. State, used continues and the stored level
 * live on in the two singletons, so tables that run in one world set them again for each case. The
 * later tests cover the debug simulations, which need a debug build as well as debug mode, and the
 * overlay with their buttons.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/sdk/core/support/EventRecorder.h"
#include "tests/sdk/core/support/ScopedOverride.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestWorld;
using VelmoraSDKSlim::eGameState;
using VelmoraSDKSlim::GameConfig;
using VelmoraSDKSlim::GameManager;
using VelmoraSDKSlim::StorageManager;
using VelmoraSDKSlim::Debugging::eGameLoopDebugType;

namespace {

// The labels given here are the strings that the expected lists use. Tests call it after Launch
// when the launch's own LevelLoaded should stay out of the list, and before creating the managers
// when it should be seen.
void WatchLevelFlow(sdk_test::EventRecorder& recorder) {
    recorder.Watch(GameManager::OnGameReset, "GameReset");
    recorder.Watch(GameManager::OnGamePause, "GamePause");
    recorder.Watch(GameManager::OnGameUnPause, "GameUnPause");
    recorder.Watch(GameManager::OnLevelReset, "LevelReset");
    recorder.Watch(GameManager::OnLevelContinue, "LevelContinue");
    recorder.Watch(GameManager::OnLevelStarted, "LevelStarted");
    recorder.Watch(GameManager::OnLevelCompleted, "LevelCompleted");
    recorder.Watch(GameManager::OnLevelLoaded, "LevelLoaded");
    recorder.Watch(GameManager::OnLevelFailed, "LevelFailed");
    recorder.Watch(GameManager::OnLevelFailedNoContinue, "LevelFailedNoContinue");
}

// A launched game: both managers created and their first frame run.
class GameManagerTest : public testing::Test {
protected:
    // The options are passed on so that a derived fixture can run the same launch in another kind
    // of build.
    explicit GameManagerTest(testing_support::TestWorldOptions options = {}) : world(options) {}

    // Storage comes first because GameManager already works on the stored level and attempts while
    // it is being created. Preferences that should influence the launch must be set before this
    // call, and values the launch resets must be set after it.
    void Launch() {
        world.Create("Storage").AddComponent<StorageManager>();
        world.Create("Game").AddComponent<GameManager>();
        world.Step();
        // Drops whatever the launch recorded, so a test's first Take starts from an empty list.
        events.Take();
    }
    GameManager& game() { return GameManager::Instance(); }
    StorageManager& storage() { return StorageManager::Instance(); }

    // Declared before the world and therefore destroyed after it, so an event raised while the
    // world is torn down still finds a live recorder.
    sdk_test::EventRecorder events;
    TestWorld world;
};

TEST_F(GameManagerTest, LaunchStartsIdleAtTheHighestLevelReached) {
    world.engine().prefs().SetInt("HighScoreLevel", 7);
    world.engine().prefs().SetInt("CurrentLevelAttempts", 3);
    // Any value but 1.0 would do; it makes the launch's reset of the time scale visible.
    world.engine().time().SetTimeScale(0.5);
    // Watching starts before the managers exist, since here the launch announcement itself is
    // under test.
    WatchLevelFlow(events);
    // Set between the two creations, so that only GameManager's creation can bring the 2 back to
    // 0.
    world.Create("Storage").AddComponent<StorageManager>().SetGameOverSessionAttempts(2);
    world.Create("Game").AddComponent<GameManager>();

    // No frame has run yet: the values down to the empty event list hold as soon as GameManager is
    // created, and only LevelLoaded waits for a frame.
    EXPECT_EQ(storage().CurrentLevel(), 7);
    EXPECT_EQ(storage().CurrentLevelAttempts(), 0);
    EXPECT_EQ(storage().GameOverSessionAttempts(), 0);
    // The 1 stems from the values prepared above; a launch without them leaves the total at 0, as
    // the next test shows.
    EXPECT_EQ(storage().TotalAttempts(), 1) << "resetting the run's count adds no failure";
    EXPECT_EQ(game().GameState, eGameState::Idle);
    EXPECT_EQ(world.engine().application().targetFrameRate(), 60);
    EXPECT_EQ(world.engine().time().timeScale(), 1.0);
    EXPECT_THAT(events.Take(), IsEmpty());

    // Two frames, so that a second announcement would appear as an extra entry.
    world.Step(2);
    EXPECT_THAT(events.Take(), ElementsAre("LevelLoaded")) << "announced once, on the first frame";
}

// Follows the default limit of one continue. The first loss finds 0 used, so a continue is
// offered; taking it makes that 1, and the second loss finds none left.
TEST_F(GameManagerTest, FirstLossOffersAContinueAndTheSecondIsFinal) {
    Launch();
    WatchLevelFlow(events);
    game().StartGame();
    EXPECT_EQ(game().GameState, eGameState::Playing);

    game().GameOver(false);
    EXPECT_EQ(game().GameState, eGameState::GamePreOver);
    // A loss that can still be continued is not counted as an attempt; the counters move only at
    // the final one below.
    EXPECT_EQ(storage().TotalAttempts(), 0);

    game().LevelContinue();
    EXPECT_EQ(game().GameState, eGameState::Playing);
    EXPECT_EQ(game().CurrContinueAmount, 1);

    game().GameOver(false);
    EXPECT_EQ(game().GameState, eGameState::GameOver);
    EXPECT_EQ(storage().CurrentLevelAttempts(), 1);
    EXPECT_EQ(storage().TotalAttempts(), 1);
    EXPECT_THAT(events.Take(),
                ElementsAre("LevelStarted", "LevelFailed", "LevelContinue", "LevelFailedNoContinue"));

    game().LevelStarted();
    EXPECT_EQ(game().CurrContinueAmount, 0) << "a new start gives the continues back";
}

// A continue is offered when the loss is not forced and fewer continues are used than allowed.
// With a maximum of 2 and 1 used it is offered, with 1 and 1 it is not, and a maximum of -1
// refuses even the first.
TEST_F(GameManagerTest, ContinueIsOfferedWhileContinuesRemainAndNoneIsRefused) {
    const struct {
        int maxContinues;
        int used;
        bool forceNoContinue;
        eGameState expected;
    } cases[] = {
        {1, 0, false, eGameState::GamePreOver}, {1, 0, true, eGameState::GameOver},
        {1, 1, false, eGameState::GameOver},    {2, 1, false, eGameState::GamePreOver},
        {0, 0, false, eGameState::GameOver},    {-1, 0, false, eGameState::GameOver},
    };
    Launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "max " << c.maxContinues << ", used " << c.used << ", forced " << c.forceNoContinue);
        game().SetMaxContinueAmount(c.maxContinues);
        game().StartGame();
        // Has to follow StartGame, because starting a level sets the used count back to 0.
        game().CurrContinueAmount = c.used;
        game().GameOver(c.forceNoContinue);
        EXPECT_EQ(game().GameState, c.expected);
    }
    // The last row's -1 is stored as given; a negative limit is not raised to 0.
    EXPECT_EQ(world.engine().prefs().GetInt("MaxContinueAmount"), -1);
}

TEST_F(GameManagerTest, CompletionCountsTheWinAndMovesToTheNextLevel) {
    // Set before the launch, which takes the highest level as the current one. Completing level 4
    // then gives 5 for both.
    world.engine().prefs().SetInt("HighScoreLevel", 4);
    Launch();
    // Set after the launch, which would have cleared it; the 0 checked below is therefore the work
    // of the completion.
    world.engine().prefs().SetInt("CurrentLevelAttempts", 2);
    WatchLevelFlow(events);
    game().StartGame();
    game().LevelCompleted();

    EXPECT_EQ(game().GameState, eGameState::Finished);
    EXPECT_EQ(storage().TotalGameWins(), 1);
    EXPECT_EQ(storage().CurrentLevel(), 5);
    EXPECT_EQ(storage().HighScoreLevel(), 5);
    EXPECT_EQ(storage().CurrentLevelAttempts(), 0);
    // False even though the attempts of the new level are back at 0.
    EXPECT_FALSE(storage().IsFirstAttempt());
    EXPECT_THAT(events.Take(), ElementsAre("LevelStarted", "LevelCompleted"));
}

TEST_F(GameManagerTest, PauseAndResumeChangeOnlyPlayingAndPausedButAlwaysAnnounce) {
    using Operation = void (GameManager::*)();
    // The rows with equal from and to states are those where the operation does not apply. The
    // state must stay, yet the event is still raised, so listeners cannot take it as proof of a
    // state change.
    const struct {
        Operation operation;
        eGameState from;
        eGameState to;
        const char* announced;
    } cases[] = {
        {&GameManager::PauseGame, eGameState::Playing, eGameState::Paused, "GamePause"},
        {&GameManager::PauseGame, eGameState::Idle, eGameState::Idle, "GamePause"},
        {&GameManager::PauseGame, eGameState::GameOver, eGameState::GameOver, "GamePause"},
        {&GameManager::UnPauseGame, eGameState::Paused, eGameState::Playing, "GameUnPause"},
        {&GameManager::UnPauseGame, eGameState::Idle, eGameState::Idle, "GameUnPause"},
    };
    Launch();
    WatchLevelFlow(events);
    // Neither 0 nor 1, so both freezing the time on pause and restoring it on resume would be
    // noticed.
    world.engine().time().SetTimeScale(0.25);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.announced) + " from " + std::string(engine::EnumName(c.from)));
        // Assigned directly, so each row starts from its state without running the flow that
        // normally leads there.
        game().GameState = c.from;
        (game().*c.operation)();
        EXPECT_EQ(game().GameState, c.to);
        EXPECT_THAT(events.Take(), ElementsAre(c.announced));
    }
    EXPECT_EQ(world.engine().time().timeScale(), 0.25) << "pausing leaves the time scale alone";
}

TEST_F(GameManagerTest, ResetsReturnToIdleAndAnnounceTheResetBeforeTheLoad) {
    using Operation = void (GameManager::*)();
    const struct {
        Operation operation;
        const char* announced;
    } cases[] = {{&GameManager::ResetGame, "GameReset"}, {&GameManager::ResetLevel, "LevelReset"}};
    Launch();
    WatchLevelFlow(events);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.announced);
        // Losing and continuing leaves one used continue, and the next lines stop the time, so the
        // reset has a state, a counter and a time scale to restore.
        game().StartGame();
        game().GameOver(false);
        game().LevelContinue();
        world.engine().time().SetTimeScale(0.0);
        // Throws away the events of the preparation, leaving only those of the reset for the
        // comparison.
        events.Take();

        (game().*c.operation)();
        EXPECT_EQ(game().GameState, eGameState::Idle);
        EXPECT_EQ(game().CurrContinueAmount, 0);
        EXPECT_EQ(world.engine().time().timeScale(), 1.0);
        // Listeners can count on this order: the reset is announced before the level counts as
        // loaded.
        EXPECT_THAT(events.Take(), ElementsAre(c.announced, "LevelLoaded"));
    }
}

TEST_F(GameManagerTest, ResetKillsEveryTweenButTheSparedIds) {
    Launch();
    engine::TweenSystem& tweens = world.engine().tweens();
    float value = 0.0f;
    auto tweenWithId = [&](int id) {
        // Ten seconds is far longer than the single frame stepped below, so no tween can end by
        // itself before the reset.
        tweens.To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 10.0).SetId(id);
    };
    for (int id : {-100, -90, -80, 1, 7})
        tweenWithId(id);
    world.Step();

    game().ResetGame();
    // These three ids are the ones TweenIds excludes. The killed ones include -80, so a negative
    // id alone does not protect a tween.
    for (int id : {-100, -90, 1})
        EXPECT_TRUE(tweens.IsTweening(id)) << id;
    for (int id : {-80, 7})
        EXPECT_FALSE(tweens.IsTweening(id)) << id;
    // Completing a tween would have moved the value to its target of 1.
    EXPECT_LT(value, 1.0f) << "killed without completing";
}

// Contrast with LevelCompleted and LevelContinue, which also change the state and count a win or a
// used continue.
TEST_F(GameManagerTest, RaiseOperationsOnlyAnnounce) {
    Launch();
    WatchLevelFlow(events);
    game().RaiseOnLevelCompleted();
    game().RaiseOnLevelContinue();
    EXPECT_THAT(events.Take(), ElementsAre("LevelCompleted", "LevelContinue"));
    EXPECT_EQ(game().GameState, eGameState::Idle);
    EXPECT_EQ(game().CurrContinueAmount, 0);
    EXPECT_EQ(storage().TotalGameWins(), 0);
}

TEST_F(GameManagerTest, DebugGameLoopDrivesTheLevelFlow) {
    // The rows assume level 3 as the start. NextLevel and Complete both reach level 4, but
    // NextLevel does so through a game reset and ends in Idle, without announcing a completion.
    const struct {
        eGameLoopDebugType type;
        eGameState state;
        int level;
        std::vector<std::string> announced;
    } cases[] = {
        {eGameLoopDebugType::Complete, eGameState::Finished, 4, {"LevelCompleted"}},
        {eGameLoopDebugType::FailedWithRevive, eGameState::GamePreOver, 3, {"LevelFailed"}},
        {eGameLoopDebugType::Failed, eGameState::GameOver, 3, {"LevelFailedNoContinue"}},
        {eGameLoopDebugType::PrevLevel, eGameState::Idle, 2, {"GameReset", "LevelLoaded"}},
        {eGameLoopDebugType::NextLevel, eGameState::Idle, 4, {"GameReset", "LevelLoaded"}},
        {eGameLoopDebugType::ResetLevel, eGameState::Idle, 3, {"LevelReset", "LevelLoaded"}},
        {eGameLoopDebugType::ResetGame, eGameState::Idle, 3, {"GameReset", "LevelLoaded"}},
    };
    Launch();
    WatchLevelFlow(events);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.type)));
        storage().SetCurrentLevel(3);
        game().StartGame();
        // With the default limit of one, this continue would make a normal loss final.
        // FailedWithRevive must still end in GamePreOver, so it has to make room for the offer
        // itself.
        game().CurrContinueAmount = 1;
        // Removes the LevelStarted of the preparation.
        events.Take();

        game().SimulateGameLoop(c.type);
        EXPECT_EQ(game().GameState, c.state);
        EXPECT_EQ(storage().CurrentLevel(), c.level);
        EXPECT_EQ(events.Take(), c.announced);
    }
}

// With a maximum of 0 no revive could be offered, so the simulation raises it to 1 first. A
// maximum of -1 is kept, and the simulated loss is final.
TEST_F(GameManagerTest, FailedWithReviveTurnsNoContinuesIntoOne) {
    Launch();
    game().SetMaxContinueAmount(0);
    game().SimulateLevelFailedWithRevive();
    EXPECT_EQ(game().MaxContinueAmount(), 1);
    EXPECT_EQ(game().GameState, eGameState::GamePreOver);

    game().SetMaxContinueAmount(-1);
    game().SimulateLevelFailedWithRevive();
    EXPECT_EQ(game().MaxContinueAmount(), -1) << "only exactly 0 is raised";
    EXPECT_EQ(game().GameState, eGameState::GameOver);
}

TEST_F(GameManagerTest, PreviousLevelStopsAtTheStartLevelAndStillResets) {
    Launch();
    WatchLevelFlow(events);
    ASSERT_EQ(storage().CurrentLevel(), 1);
    game().SimulatePrevLevel();
    EXPECT_EQ(storage().CurrentLevel(), 1);
    // The reset runs even though the level number could not go down.
    EXPECT_THAT(events.Take(), ElementsAre("GameReset", "LevelLoaded"));
}

TEST_F(GameManagerTest, DebugGameLoopDoesNothingWithDebugModeOff) {
    Launch();
    // The world is still a debug build, so debug mode alone has to block the simulations.
    sdk_test::ScopedOverride debugOff(GameConfig::Instance()->Debug, R"({"m_DebugMode": false})");
    WatchLevelFlow(events);
    // Walks the enum instead of a fixed list, so a step added later is covered too.
    for (const eGameLoopDebugType type : engine::EnumValues<eGameLoopDebugType>()) {
        game().SimulateGameLoop(type);
    }
    EXPECT_EQ(game().GameState, eGameState::Idle);
    EXPECT_EQ(storage().CurrentLevel(), 1);
    EXPECT_THAT(events.Take(), IsEmpty());
}

// The launched game in a release build. Debug mode is left as configured, which the tests above
// show to be on, so only the build can block the simulations.
class ReleaseBuildGameManagerTest : public GameManagerTest {
protected:
    ReleaseBuildGameManagerTest() : GameManagerTest({.isDebugBuild = false}) {}
};

TEST_F(ReleaseBuildGameManagerTest, DebugGameLoopDoesNothing) {
    Launch();
    WatchLevelFlow(events);
    for (const eGameLoopDebugType type : engine::EnumValues<eGameLoopDebugType>()) {
        game().SimulateGameLoop(type);
    }
    EXPECT_EQ(game().GameState, eGameState::Idle);
    EXPECT_EQ(storage().CurrentLevel(), 1);
    EXPECT_THAT(events.Take(), IsEmpty());
}

TEST(GameManagerOverlayTest, DebugBuildShowsTheGameLoopButtonsOverlayOnceRegistered) {
    for (const bool debugBuild : {true, false}) {
        SCOPED_TRACE(debugBuild ? "debug build" : "release build");
        TestWorld world({.isDebugBuild = debugBuild});
        // Both templates are registered in both builds, so an overlay that does not appear was
        // left out by a decision and not for want of a template.
        for (const auto path : {VelmoraSDKSlim::DebugVariablesEditor::k_FrameRateCounterTemplate,
                                VelmoraSDKSlim::DebugVariablesEditor::k_GameLoopButtonsTemplate}) {
            world.engine().resources().RegisterTemplate(std::string(path),
                                                        [path](engine::Scene& scene) -> engine::GameObject& {
                                                            return scene.CreateGameObject(std::string(path));
                                                        });
        }
        // Asking for the instance is enough to create the manager and, in a debug build, the
        // overlay; no frame is stepped.
        GameManager::Instance();
        auto& scenes = world.engine().scenes();
        EXPECT_EQ(scenes.Find(VelmoraSDKSlim::DebugVariablesEditor::k_GameLoopButtonsTemplate) != nullptr,
                  debugBuild);
        EXPECT_EQ(scenes.Find(VelmoraSDKSlim::DebugVariablesEditor::k_FrameRateCounterTemplate), nullptr)
            << "the shipped configuration keeps the frame-rate counter off";
    }
}

}  // namespace
