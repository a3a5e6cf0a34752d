/*
 * Checks the clock line and the catalogue tab added to the HUD, and separately the full-screen
 * fade. The fixture starts a game clock at a known time, builds the HUD, adds the clock and tab to
 * it, and offers a hidden catalogue through PopupManager. The tests then read the texts or click
 * the tab. The fade test uses a world of its own and follows one fade from idle to finished.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/hud/GameHud.h"
#include "content/interface/FadeImage.h"
#include "content/interface/HudClockAndTab.h"
#include "content/ui/GameSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/auction/AuctionScreen.h"
#include "game/common/FadeSystem.h"
#include "game/common/PopupManager.h"
#include "game/shop/GameTimer.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::ui::FindDeepChild;

// Looks at root objects only and returns the first exact match. Throwing when there is none lets
// callers use the reference without a check and puts the wanted name in the test's failure.
engine::Transform& RootNamed(engine::Scene& scene, std::string_view name) {
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() == name) return root->transform();
    }
    throw std::runtime_error("no root object named " + std::string(name));
}

class HudClockAndTabTest : public ::testing::Test {
protected:
    HudClockAndTabTest() {
        world.engine().services().Register(std::make_unique<content::GameSprites>());
        auto& timer = world.Create("Clock").AddComponent<GameTimer>();
        // Day 5 at 19:45 is what the clock test expects to read as "Friday / Week1" and "07:45
        // PM"; the hour after noon shows the change to a twelve-hour clock.
        timer.startDay = 5;
        timer.startHours = 19;
        timer.startMinutes = 45;
        // The HUD has to be built first, because the clock and tab are attached to the "HUD"
        // element found inside it.
        content::BuildGameHud(world.scene());
        hud = FindDeepChild(RootNamed(world.scene(), "HUD Canvas"), "HUD");
        content::BuildHudClockAndTab(*hud);

        catalogue = &world.Create("Auction Catalogue");
        // Hidden at the start, so that finding it active after the click proves the tab opened it.
        catalogue->SetActive(false);
        world.Create("Popups").AddComponent<PopupManager>().auctionScreen =
            catalogue->AddComponent<AuctionScreen>();
        world.Step(2);
    }

    // A press and release of the mouse at the centre of an element, as the player clicks it.
    void Click(const engine::Transform& element) {
        const auto& rect = static_cast<const engine::ui::RectTransform&>(element);
        // The rectangle's centre is in the element's own coordinates and has to be transformed
        // before it can serve as a click position.
        world.ClickAt(rect.TransformPoint(glm::vec3(rect.rect().center(), 0.0f)));
    }

    testing_support::TestWorld world;
    engine::Transform* hud = nullptr;
    engine::GameObject* catalogue = nullptr;
};

TEST_F(HudClockAndTabTest, TheClockLineShowsTheGameTime) {
    auto* time = FindDeepChild<engine::ui::Text>(*hud, "timer");
    auto* day = FindDeepChild<engine::ui::Text>(*hud, "dayAndWeek");
    ASSERT_NE(time, nullptr);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(time->text(), "07:45 PM");
    EXPECT_EQ(day->text(), "Friday / Week1");
}

TEST_F(HudClockAndTabTest, ClickingTheTabButtonOpensTheCatalogue) {
    engine::Transform* tab = FindDeepChild(*hud, content::kTabButtonName);
    ASSERT_NE(tab, nullptr);
    Click(*tab);
    EXPECT_TRUE(catalogue->activeSelf());
}

TEST(FadeImageTest, BuildsAnIdleFullScreenFade) {
    testing_support::TestWorld world;
    content::BuildFadeImage(world.scene());
    world.Step();
    FadeSystem& fade = FadeSystem::Instance();
    ASSERT_TRUE(fade.imgFade);
    EXPECT_EQ(fade.imgFade->gameObject().name(), "imgFade");
    EXPECT_FALSE(fade.imgFade->enabled());
    fade.FadeOut(1);
    EXPECT_TRUE(fade.imgFade->enabled());
    // Slightly longer than the fade of 1 asked for above, so the last frame of the fade has passed
    // and the image is switched off again.
    world.StepSeconds(1.1);
    EXPECT_FALSE(fade.imgFade->enabled());
}

}  // namespace
