/*
 * Checks the screen fade and the game's play and pause state. The fade tests start a fade, step
 * the world and read the image's alpha and whether it is switched on; a finished fade must leave
 * it off. The input tests send Escape or call the input system directly and read the state, the
 * throw event and the cursor lock.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/common/FadeEffect.h"
#include "game/common/FadeSystem.h"
#include "game/common/InputSystem.h"
#include "tests/support/TestWorld.h"

namespace {

class FadeSystemTest : public ::testing::Test {
protected:
    FadeSystemTest() {
        engine::Transform& canvas = engine::ui::CreateElement(world.scene(), "Fade Canvas");
        fade.imgFade = engine::ui::MakeImage(canvas, "imgFade", glm::vec4(0, 0, 0, 0));
        fade.imgFade->SetEnabled(false);
        world.Step();
    }
    engine::ui::Image& image() { return *fade.imgFade; }
    float alpha() { return image().color().a; }

    // Declared before the fade, whose initialiser creates its object in this world.
    testing_support::TestWorld world{{.frameSeconds = 0.05}};
    FadeSystem& fade = world.Create("Fade").AddComponent<FadeSystem>();
};

TEST_F(FadeSystemTest, FadeOutStartsBlackAndClearsThenSwitchesTheImageOff) {
    fade.FadeOut(2);
    EXPECT_TRUE(image().enabled());
    // Black at once, before any frame has run, so the scene never flashes through.
    EXPECT_EQ(alpha(), 1.0f);
    world.StepSeconds(1.0);
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_LT(alpha(), 1.0f);
    world.StepSeconds(1.1);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(image().enabled());
}

TEST_F(FadeSystemTest, FadeInFadeOutDarkensAndClearsWithTheirOwnDurations) {
    fade.FadeInFadeOut(1, 3);
    EXPECT_TRUE(image().enabled());
    world.StepSeconds(1.0);
    EXPECT_NEAR(alpha(), 1.0f, 0.02f);
    world.StepSeconds(2.0);
    // 3 s in, the image has darkened for 1 s and cleared for 2 of its 3 s. Had clearing used the
    // first duration, it would have ended at 2 s.
    EXPECT_GT(alpha(), 0.05f) << "still clearing";
    EXPECT_TRUE(image().enabled());
    world.StepSeconds(1.1);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(image().enabled());
}

TEST_F(FadeSystemTest, ALaterFadeIsNotCutShortByTheEndOfAnEarlierOne) {
    fade.FadeOut(2);
    world.StepSeconds(1.5);
    fade.FadeInFadeOut(1);
    // The first fade would end at 2.0 s and this check falls at 2.5 s, so an old timer switching
    // the image off would be caught.
    world.StepSeconds(1.0);  // past the end of the first fade
    EXPECT_TRUE(image().enabled());
    EXPECT_NEAR(alpha(), 1.0f, 0.02f);
    // With one argument, darkening and clearing take 1 s each, so the fade is over at 2.1 s.
    world.StepSeconds(1.1);
    EXPECT_FALSE(image().enabled());
}

TEST_F(FadeSystemTest, FadeEffectFadesOnItsFirstFrame) {
    // Set after the component is added, which is early enough because the effect waits for its
    // first frame.
    world.Create("Opening").AddComponent<FadeEffect>().fadeTime = 1;
    world.Step();
    EXPECT_TRUE(image().enabled());
    world.StepSeconds(2.1);
    EXPECT_FALSE(image().enabled());
}

TEST(FadeSystemWithoutImageTest, ReportsTheMissingImage) {
    testing_support::TestWorld world;
    auto& fade = world.Create("Fade").AddComponent<FadeSystem>();
    // With no image to fade, the call logs the problem and returns.
    fade.FadeOut(2);
    EXPECT_TRUE(world.logs().Contains("has no fade image"));
}

class InputSystemTest : public ::testing::Test {
protected:
    // Press and release each get their own frame, so the next call counts as a new press.
    void PressEscape() {
        world.engine().input().ReportKey(engine::Key::Escape, true);
        world.Step();
        world.engine().input().ReportKey(engine::Key::Escape, false);
        world.Step();
    }

    testing_support::TestWorld world;
    FPS::InputSystem& input = world.Create("Input").AddComponent<FPS::InputSystem>();
};

TEST_F(InputSystemTest, EscapeTogglesBetweenPlayAndPause) {
    using State = FPS::InputSystem::GameState;
    world.Step();
    EXPECT_EQ(input.gameState, State::None);
    std::vector<State> seen;
    for (int press = 0; press < 3; ++press) {
        PressEscape();
        seen.push_back(input.gameState);
    }
    // From None the first Escape starts play; after that it alternates.
    EXPECT_EQ(seen, (std::vector<State>{State::Play, State::Pause, State::Play}));

    input.GamePause();
    EXPECT_EQ(input.gameState, State::Pause);
    input.GameResume();
    EXPECT_EQ(input.gameState, State::Play);
}

TEST_F(InputSystemTest, ThrowRaisesInteractAndCameraLockAsksForALockedCursor) {
    int throws = 0;
    const engine::EventToken token = FPS::InputSystem::Interact.Add([&throws] { ++throws; });
    input.Throw();
    // The event is static and the listener holds a reference to a local, so it must be removed
    // before the test ends. The second throw shows that it is gone.
    FPS::InputSystem::Interact.Remove(token);
    input.Throw();
    EXPECT_EQ(throws, 1);

    input.CameraLock(true);
    EXPECT_TRUE(world.engine().input().cursorLocked());
    input.CameraLock(false);
    EXPECT_FALSE(world.engine().input().cursorLocked());
}

}  // namespace
