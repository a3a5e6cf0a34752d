/*
 * Opens and closes menu screens by class name and checks two separate things: whether a screen's
 * object is visible, and how often its name stands in the manager's list of openings. The two can
 * differ, as the welcome screen is visible at the start without being listed. Game events such as
 * a reset or a lost level go through the game manager, and the menus must react to them. Further
 * tests press the buttons of the welcome and settings screens and read the stored settings back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/core/settings/MenuVariablesEditor.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/screens/Screen_Welcome.h"
#include "sdk/menus/widgets/ImageToggle.h"
#include "tests/sdk/core/support/ScopedOverride.h"
#include "tests/sdk/menus/screens/MenuTestScene.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;
using VelmoraSDKSlim::eGameState;
using VelmoraSDKSlim::MenuManagerV1::MenuManager;
using VelmoraSDKSlim::MenuManagerV1::MenuScreensRefs;

namespace {

class MenuManagerTest : public testing::Test, protected menu_test::MenuTestScene {};

TEST_F(MenuManagerTest, TheRegistryKeysEveryScreenByClassNameAndStartsWithOnlyTheWelcomeScreenShown) {
    EXPECT_EQ(menus->MenuScreensRefs.Get(), registry);
    for (const char* name : {"Screen_Welcome", "Screen_Settings", "Screen_LevelCompleted",
                             "Screen_LevelFailed", "Screen_LevelFailedwithRevive"}) {
        // Stops the test on a missing screen, because the next line dereferences the result.
        ASSERT_NE(registry->Find(name), nullptr) << name;
        EXPECT_EQ(MenuScreensRefs::ClassNameOf(*registry->Find(name)), name);
        // The string_view makes this compare the text; two plain character pointers would be
        // compared by address.
        EXPECT_EQ(Shown(name), std::string_view(name) == "Screen_Welcome") << name;
    }
    // Equals the number of names in the loop, so together with the lookups it shows that no other
    // screen is registered.
    EXPECT_EQ(registry->ScreensList.size(), 5u);
    EXPECT_FALSE(world.logs().Contains("below it")) << "every child the screens look up is built";
}

TEST_F(MenuManagerTest, ASecondScreenOfARegisteredClassIsIgnored) {
    engine::ui::RectTransform& extra = engine::ui::Panel(*canvas, "Another Settings");
    // Hidden before the second screen is registered, so it could become visible only if the
    // opening went to it instead of the first.
    extra.gameObject().SetActive(false);
    auto& second = extra.gameObject().AddComponent<Screen_Settings>();
    registry->AddScreen("Screen_Settings", second);
    menus->OpenMenuScreen("Screen_Settings");
    EXPECT_FALSE(extra.gameObject().activeSelf());
    EXPECT_TRUE(Shown("Screen_Settings"));
}

TEST_F(MenuManagerTest, OpenedScreensCountsEachOpeningAndScreensAreNotStacked) {
    menus->OpenMenuScreen("Screen_Settings");
    menus->OpenMenuScreen("Screen_Settings");
    // The list holds one entry per opening, duplicates included, and the welcome screen shown at
    // the start is not in it.
    EXPECT_THAT(menus->OpenedScreens, ElementsAre("Screen_Settings", "Screen_Settings"));
    EXPECT_TRUE(Shown("Screen_Welcome")) << "opening a screen leaves the others as they are";

    // One close removes one entry but hides the screen right away. After two openings and one
    // close the screen therefore counts as opened while it is not visible; the second close
    // removes the last entry.
    menus->CloseMenuScreen("Screen_Settings");
    EXPECT_THAT(menus->OpenedScreens, ElementsAre("Screen_Settings"));
    EXPECT_TRUE(menus->IsScreenOpened("Screen_Settings"));
    EXPECT_FALSE(Shown("Screen_Settings"));
    menus->CloseMenuScreen("Screen_Settings");
    EXPECT_FALSE(menus->IsScreenOpened("Screen_Settings"));

    // A name without a registered screen leaves no entry behind, so the list stays in step with
    // real screens.
    menus->OpenMenuScreen("Screen_Nothing");
    menus->CloseMenuScreen("Screen_Nothing");
    EXPECT_FALSE(menus->IsScreenOpened("Screen_Nothing"));
    EXPECT_THAT(menus->OpenedScreens, IsEmpty());
}

// The welcome screen was not opened through the manager, so hiding it shows that CloseAll goes
// beyond the list of openings.
TEST_F(MenuManagerTest, CloseAllHidesEveryScreen) {
    menus->OpenMenuScreen("Screen_Settings");
    menus->CloseAll();
    EXPECT_FALSE(Shown("Screen_Settings"));
    EXPECT_FALSE(Shown("Screen_Welcome"));
    EXPECT_THAT(menus->OpenedScreens, IsEmpty());
}

TEST_F(MenuManagerTest, AGameResetHidesEveryScreenButTheWelcomeScreenWithoutCloseNotifications) {
    // Hides the welcome screen first; otherwise its being visible after the reset would prove
    // nothing.
    Screen("Screen_Welcome").Close();
    menus->OpenMenuScreen("Screen_Settings");
    menus->OpenMenuScreen("Screen_LevelFailed");
    game->ResetGame();
    EXPECT_THAT(menus->OpenedScreens, IsEmpty());
    EXPECT_FALSE(Shown("Screen_Settings"));
    EXPECT_FALSE(Shown("Screen_LevelFailed"));
    EXPECT_TRUE(Shown("Screen_Welcome"));
    EXPECT_FALSE(menus->IsScreenOpened("Screen_Welcome")) << "shown by the reset, not opened";
}

// The flag passed to GameOver picks the screen: false offers the revive, true goes straight to the
// final failure. The screens are not closed in between, so each check looks for its own name in
// the list.
TEST_F(MenuManagerTest, TheLevelEndsOpenTheirScreens) {
    game->StartGame();
    game->GameOver(false);
    EXPECT_TRUE(menus->IsScreenOpened("Screen_LevelFailedwithRevive"));
    game->GameOver(true);
    EXPECT_TRUE(menus->IsScreenOpened("Screen_LevelFailed"));
    game->LevelCompleted();
    EXPECT_TRUE(menus->IsScreenOpened("Screen_LevelCompleted"));
}

TEST_F(MenuManagerTest, TapToStartStartsTheLevelAndClosesTheWelcomeScreen) {
    Part<engine::ui::Button>("Screen_Welcome", "Tap To Start").Press();
    EXPECT_EQ(game->GameState, eGameState::Playing);
    EXPECT_FALSE(Shown("Screen_Welcome"));
}

// The welcome screen's corner button opens the settings screen when the game uses one, else it switches
// vibration itself and shows the stored setting.
TEST_F(MenuManagerTest, TheCornerButtonOpensTheSettingsOrSwitchesVibration) {
    for (const bool useSettings : {true, false}) {
        SCOPED_TRACE(useSettings ? "with a settings screen" : "without one");
        // Lives for one pass of the loop, so each pass sets the option afresh. It has to come
        // before Reset, which chooses the corner button from this setting.
        sdk_test::ScopedOverride<VelmoraSDKSlim::MenuVariablesEditor> scoped{
            VelmoraSDKSlim::GameConfig::Instance()->Menus,
            useSettings ? R"({"UseScreenSettings": true})" : R"({"UseScreenSettings": false})"};
        Screen<Screen_Welcome>("Screen_Welcome").Reset();
        auto& vibration = Part<engine::ui::Button>("Screen_Welcome", "VibrationButton");
        auto& settings = Part<engine::ui::Button>("Screen_Welcome", "SettingsButton");
        EXPECT_EQ(vibration.gameObject().activeSelf(), !useSettings);
        EXPECT_EQ(settings.gameObject().activeSelf(), useSettings);
        if (useSettings) {
            settings.Press();
            EXPECT_TRUE(menus->IsScreenOpened("Screen_Settings"));
            // The rest concerns the vibration button, which is hidden in this pass.
            continue;
        }
        auto& image = *vibration.gameObject().GetComponentInChildren<VelmoraSDKSlim::ImageToggle>(true);
        // Read rather than assumed, so the test holds for either stored value. The press must then
        // flip both the setting and the image.
        const bool before = storage->IsVibrationOn();
        EXPECT_EQ(image.State(), before);
        vibration.Press();
        EXPECT_EQ(storage->IsVibrationOn(), !before);
        EXPECT_EQ(image.State(), !before);
    }
}

TEST_F(MenuManagerTest, TheSettingsScreenShowsTheVersionAndItsSwitchesWriteTheSettings) {
    menus->OpenMenuScreen("Screen_Settings");
    world.Step();
    EXPECT_EQ(Part<engine::ui::Text>("Screen_Settings", "GameVersion").text(),
              "V " + world.engine().application().version());

    auto& sound = VelmoraSDKSlim::SoundManager::Instance();
    // The switch shows the opposite of the stored value: it is on while the music is not muted.
    // The starting value is read first, so the test does not depend on the default.
    const bool musicMuted = sound.IsMusicMuted();
    auto& music = Part<VelmoraSDKSlim::UI::ToggleButton>("Screen_Settings", "MusicToggle");
    EXPECT_EQ(Part<engine::ui::Text>("Screen_Settings", "Title").text(), "SETTINGS");
    EXPECT_EQ(music.IsOn(), !musicMuted);
    Part<engine::ui::Button>("Screen_Settings", "Track").Press();
    // Checks the sound manager and not the switch, which proves that the press reached the setting
    // itself.
    EXPECT_EQ(sound.IsMusicMuted(), !musicMuted);

    Part<engine::ui::Button>("Screen_Settings", "CloseButton").Press();
    EXPECT_FALSE(menus->IsScreenOpened("Screen_Settings"));
}

// This world has a menu manager but no screen registry. Opening a screen must then leave no entry
// in the list, or the name would count as opened with nothing to show for it.
TEST(MenuManagerWithoutScreensTest, CallsBeforeTheScreenRootExistsDoNothing) {
    testing_support::TestWorld world;
    auto& menus = world.Create("Menus").AddComponent<MenuManager>();
    menus.OpenMenuScreen("Screen_Settings");
    menus.CloseAll();
    EXPECT_FALSE(menus.IsScreenOpened("Screen_Settings"));
    EXPECT_THAT(menus.OpenedScreens, IsEmpty());
}

}  // namespace
