/*
 * Steps a test world through the start-up screens and checks them at chosen moments. The first
 * fixture drives the splash overlay: the logo stays, the logo fades, the background fades, and
 * then the overlay is hidden and its end reported. The second drives the timer that replaces the
 * first scene with the game scene after two seconds, through a loading view if there is one. Waits
 * add up within a test, so changing one shifts each later moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "boot/Splash.h"
#include "boot/SplashScreenManager.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/menus/screens/Screen_Loading.h"
#include "sdk/menus/screens/builders/ScreenBuilders.h"
#include "tests/support/TestWorld.h"

namespace {

// The splash overlay (a canvas with the background and the logo in it) and its manager, wired the way the
// game scene wires them; the manager starts once the test has set it up.
class SplashScreenTest : public testing::Test {
protected:
    // At 0.025 s a frame, each wait in the tests on this fixture is a whole number of frames; 0.85
    // s, for example, is 34.
    testing_support::TestWorld world{{.frameSeconds = 0.025}};
    engine::GameObject& object = world.Create("SplashScreen");
    boot::SplashScreenManager* splash = nullptr;
    engine::ui::Canvas& canvas =
        engine::ui::MakeCanvas(world.scene(), "Splash Canvas", {1920.0f, 1080.0f}, 0.5f);
    engine::ui::Image& background = engine::ui::MakeImage(canvas.transform(), "SplashBackground");
    engine::ui::Image& logo = engine::ui::MakeImage(background.transform(), "SplashLogo");
    int starts = 0;
    int finishes = 0;

    SplashScreenTest() {
        // Stays inactive until a test has set the fields and turns the object on; activation is
        // what starts the sequence.
        object.SetActive(false);
        splash = &object.AddComponent<boot::SplashScreenManager>();
        splash->OnSplashScreenShownStart.Add([this] { ++starts; });
        splash->OnSplashScreenShownFinished.Add([this] { ++finishes; });
    }

    // Fills the manager's fields first and activates it last. Without the logo, m_SplashLogo stays
    // empty.
    void Start(bool show, bool withLogo = true) {
        splash->ShowSplash = show;
        splash->m_SplashCanvas = &canvas;
        splash->m_SplashBackground = &background;
        if (withLogo) splash->m_SplashLogo = &logo;
        object.SetActive(true);
    }

    bool Covering() const { return canvas.gameObject().activeSelf(); }
};

TEST_F(SplashScreenTest, TheLogoStaysThenFadesThenTheBackgroundAndTheOverlayGoesAtFourSeconds) {
    Start(true);
    world.StepSeconds(0.1);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(splash->IsFinished);
    // The waits add up: 0.1 + 0.85 = 0.95 s, when the logo is still fully opaque.
    world.StepSeconds(0.85);  // 0.95 s
    EXPECT_FLOAT_EQ(logo.color().a, 1.0f);
    world.StepSeconds(0.9);  // 1.85 s: halfway through the logo's fade
    // The wide band around one half leaves room for the fade's curve and for a frame of
    // difference.
    EXPECT_GT(logo.color().a, 0.2f);
    EXPECT_LT(logo.color().a, 0.8f);
    EXPECT_FLOAT_EQ(background.color().a, 1.0f);
    world.StepSeconds(1.45);  // 3.3 s
    EXPECT_FALSE(splash->IsFinished);
    EXPECT_LT(background.color().a, 1.0f);
    world.StepSeconds(0.15);  // 3.45 s
    // The flag is raised before the overlay goes: at 3.45 s the sequence counts as finished, while
    // the canvas stays active and the finish event has not been sent.
    EXPECT_TRUE(splash->IsFinished);
    EXPECT_TRUE(Covering());
    world.StepSeconds(0.45);  // 3.9 s
    EXPECT_TRUE(Covering());
    EXPECT_EQ(finishes, 0);
    // 3.9 + 0.2 = 4.1 s, so the hiding and its event fall between those two moments.
    world.StepSeconds(0.2);
    EXPECT_FALSE(Covering());
    EXPECT_EQ(finishes, 1);
    world.StepSeconds(1.0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SplashScreenTest, WithoutShowSplashTheOverlayIsLeftAsTheSceneHasIt) {
    Start(false);
    world.StepSeconds(5.0);
    // A skipped splash counts as finished, so code that waits for the flag is not held up.
    EXPECT_TRUE(splash->IsFinished);
    EXPECT_TRUE(Covering());
    EXPECT_FLOAT_EQ(logo.color().a, 1.0f);
    // Both counters only go up, so a sum of 0 means that neither event was sent.
    EXPECT_EQ(starts + finishes, 0);
}

TEST_F(SplashScreenTest, KillingTheSequenceEarlyStillHidesTheOverlayAndReportsTheEndOnce) {
    Start(true);
    world.StepSeconds(1.0);
    // There is no step before the checks, so the overlay must be hidden and the event sent inside
    // this call.
    splash->KillSplash();
    EXPECT_FALSE(Covering());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(splash->IsFinished);
    // Runs past the moment when the full sequence would have ended, to show that the killed one
    // does not report a second time.
    world.StepSeconds(4.0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SplashScreenTest, AMissingLogoTakesNoTimeAndTheOverlayStillGoes) {
    Start(true, false);
    world.StepSeconds(1.1);
    // With a logo the background is still opaque at 1.85 s; here it is already fading at 1.1 s
    // because the logo's fade is skipped.
    EXPECT_LT(background.color().a, 1.0f) << "the background fades straight after the logo's delay";
    world.StepSeconds(2.5);
    EXPECT_FALSE(Covering());
    EXPECT_EQ(finishes, 1);
}

TEST_F(SplashScreenTest, PicturesLeftEmptyAreFoundByTheirNamesInsideTheManager) {
    // The search covers what lies under the manager's object, so the canvas is moved there. The
    // fields are left unset and Start() is not used, since it would fill them.
    canvas.transform().SetParent(&object.transform(), false);
    object.SetActive(true);
    EXPECT_EQ(splash->m_SplashCanvas.Get(), &canvas);
    EXPECT_EQ(splash->m_SplashBackground.Get(), &background);
    EXPECT_EQ(splash->m_SplashLogo.Get(), &logo);
}

// A first scene with the splash timer, and a second scene it loads.
class SplashSceneTest : public testing::Test {
protected:
    testing_support::TestWorld world{{.frameSeconds = 0.05}};
    // Read when scene 0 is built, not when it is registered, so a test can still change it before
    // calling LoadScene(0).
    bool withLoadingView = true;
    Screen_Loading* loading = nullptr;

    SplashSceneTest() {
        engine::SceneManager& scenes = world.engine().scenes();
        scenes.Register(0, "First", [this](engine::Scene& scene) {
            if (withLoadingView) {
                engine::ui::Canvas& canvas =
                    engine::ui::MakeCanvas(scene, "Loading", {1920.0f, 1080.0f}, 0.5f);
                loading = &BuildLoadingScreen(canvas.transform());
            }
            // `loading` is null when no view was built, which makes the timer switch scenes
            // without one.
            scene.CreateGameObject("Splash").AddComponent<boot::Splash>().loading = loading;
        });
        scenes.Register(1, "Game", [](engine::Scene& scene) { scene.CreateGameObject("Town"); });
    }

    std::string Active() { return world.engine().scenes().GetActiveScene()->name(); }
};

TEST_F(SplashSceneTest, TheGameSceneLoadsTwoSecondsInThroughTheLoadingView) {
    world.engine().scenes().LoadScene(0);
    world.StepSeconds(1.9);
    EXPECT_EQ(Active(), "First");
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->holder->activeSelf());
    world.StepSeconds(0.15);
    // Checked at 2.05 s, when either state is right. The scene name comes first because `loading`
    // belongs to the first scene and must not be read once the game scene has replaced it.
    EXPECT_TRUE(Active() == "Game" || loading->holder->activeSelf()) << "the loading view shows meanwhile";
    world.StepSeconds(1.0);
    EXPECT_EQ(Active(), "Game");
}

TEST_F(SplashSceneTest, WithoutALoadingViewTheGameSceneReplacesTheFirstAtOnce) {
    withLoadingView = false;
    world.engine().scenes().LoadScene(0);
    world.StepSeconds(1.9);
    EXPECT_EQ(Active(), "First");
    // 1.9 + 0.2 = 2.1 s: the switch is complete just after the two seconds, without the extra
    // second allowed when a loading view is used.
    world.StepSeconds(0.2);
    EXPECT_EQ(Active(), "Game");
}

}  // namespace
