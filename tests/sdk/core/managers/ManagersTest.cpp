/*
 * Covers the component that ties the other managers together: it applies the debug setting to the
 * engine's logger when created, fills its references from its children, and offers shortcuts that
 * drive the game state. Cases that loop build a new world per pass, so no singleton or game state
 * carries over.
 */
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/managers/Managers.h"
#include "sdk/core/settings/GameSettings.h"
#include "sdk/core/utils/Utils.h"
#include "tests/sdk/core/support/ScopedOverride.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;
using VelmoraSDKSlim::eGameState;
using VelmoraSDKSlim::GameManager;
using VelmoraSDKSlim::GameSettings;
using VelmoraSDKSlim::Managers;
using VelmoraSDKSlim::StorageManager;

namespace {

TEST(ManagersTest, LoggerFollowsIsDebugEnabledFromCreationOn) {
    for (const bool debugEnabled : {false, true}) {
        SCOPED_TRACE(debugEnabled ? "debug enabled" : "debug disabled");
        TestWorld world;
        // Declared after the world, so it is destroyed before the engine goes.
        sdk_test::ScopedOverride settings(
            GameSettings::Instance()->General,
            debugEnabled ? R"({"IsDebugEnabled": true})" : R"({"IsDebugEnabled": false})");
        // Starts the logger in the opposite state, so the check below passes only if creating the
        // component switches it.
        world.engine().log().SetEnabled(!debugEnabled);
        world.Create("Managers").AddComponent<Managers>();

        // Any diagnostic of the SDK: a refused deletion logs an error.
        EXPECT_FALSE(VelmoraSDKSlim::Utils::RemoveFileOrDirectoryRelativePath("../outside"));
        EXPECT_EQ(world.logs().Contains("Refused to delete '../outside'"), debugEnabled);
    }
}

TEST(ManagersTest, ResetFillsOnlyTheEmptyReferencesFromBelowTheRoot) {
    TestWorld world;
    StorageManager& registered = world.Create("Storage").AddComponent<StorageManager>();
    engine::GameObject& root = world.Create("Managers");
    Managers& managers = root.AddComponent<Managers>();
    engine::GameObject& inactiveChild = world.Create("Inactive", &root.transform());
    // The search has to reach components on inactive objects too.
    inactiveChild.SetActive(false);
    inactiveChild.AddComponent<StorageManager>();
    GameManager& game = inactiveChild.AddComponent<GameManager>();

    // The child also carries a StorageManager, which would be a candidate for this reference.
    // Because it is already set, Reset must keep it and fill just the empty GameManager one.
    managers.Storage = &registered;
    managers.Reset();
    EXPECT_EQ(managers.Storage.Get(), &registered);
    EXPECT_EQ(managers.GameManager.Get(), &game);
}

TEST(ManagersTest, SimulateShortcutsDriveTheDebugGameLoop) {
    using Shortcut = void (Managers::*)();
    const struct {
        Shortcut shortcut;
        eGameState expected;
    } cases[] = {
        {&Managers::SimulateLevelCompleted, eGameState::Finished},
        {&Managers::SimulateLevelFailed, eGameState::GameOver},
    };
    for (const auto& c : cases) {
        TestWorld world;
        Managers& managers = world.Create("Managers").AddComponent<Managers>();
        (managers.*c.shortcut)();
        // The GameManager is reached through its singleton accessor, since this scene sets none up
        // by hand.
        EXPECT_EQ(GameManager::Instance().GameState, c.expected);
    }
}

}  // namespace
