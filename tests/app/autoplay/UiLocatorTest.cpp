/*
 * Checks how screen controls are found and where they can be tapped, how labels become plain text
 * and numbers, and how the bot's fingers reach the engine's input. The fixture's tests take a
 * point from the locator, hand it to the fingers and step the world; the input hook advances the
 * tap each frame, and the click counters show what it hit. The last two tests need no canvas.
 */
#include <gtest/gtest.h>

#include "app/autoplay/BotInput.h"
#include "app/autoplay/UiLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "tests/support/TestWorld.h"

namespace {

using app::autoplay::BotInput;
using app::autoplay::UiLocator;

// The cast is unchecked, so pass only parts whose transform is a RectTransform, as the canvas
// parts here are.
engine::ui::RectTransform& Rect(engine::Component& part) {
    return static_cast<engine::ui::RectTransform&>(part.transform());
}

// A screen with a "Play" button, a "Shop" button half under a panel, and a hidden "Secret" button; the bot's
// fingers report to the input before each frame as the autoplay runner wires them.
class UiLocatorTest : public ::testing::Test {
protected:
    UiLocatorTest() {
        world.engine().screen().SetSize(1280, 720);
        engine::ui::Canvas& canvas = engine::ui::MakeCanvas(world.scene(), "Canvas", {1280.0f, 720.0f}, 0.5f);
        play = &engine::ui::MakeButton(canvas.transform(), "PlayButton", "<b>Play</b>", {200.0f, 80.0f});
        Rect(*play).SetAnchoredPosition({-300.0f, 0.0f});
        shop = &engine::ui::MakeButton(canvas.transform(), "ShopButton", "Shop", {200.0f, 80.0f});
        Rect(*shop).SetAnchoredPosition({300.0f, 0.0f});
        secret = &engine::ui::MakeButton(canvas.transform(), "SecretButton", "Secret", {200.0f, 80.0f});
        Rect(*secret).SetAnchoredPosition({0.0f, 200.0f});
        secret->gameObject().SetActive(false);
        // Covers the middle and the left part of the shop button.
        cover = &engine::ui::MakeImage(canvas.transform(), "Cover", glm::vec4(0.0f, 0.0f, 0.0f, 0.5f),
                                       {200.0f, 200.0f});
        // Centred at 250 and 200 wide, the cover spans 150 to 350 and the shop button 200 to 400,
        // so only the strip from 350 to 400 shows.
        Rect(*cover).SetAnchoredPosition({250.0f, 0.0f});
        play->onClick.Add([this] { ++playClicks; });
        shop->onClick.Add([this] { ++shopClicks; });
        world.engine().hooks().Add(engine::FramePhase::Input, [this] { fingers.Advance(); });
        world.Step(2);
    }

    testing_support::TestWorld world;
    UiLocator ui{world.engine()};
    BotInput fingers{world.engine().input()};
    engine::ui::Button* play = nullptr;
    engine::ui::Button* shop = nullptr;
    engine::ui::Button* secret = nullptr;
    engine::ui::Image* cover = nullptr;
    int playClicks = 0;
    int shopClicks = 0;
};

TEST_F(UiLocatorTest, ATapAtAFoundButtonClicksIt) {
    engine::ui::RectTransform* found = ui.Find("PlayButton");
    ASSERT_EQ(found, &Rect(*play));
    const std::optional<glm::vec2> at = ui.TapPointOfControl(*found);
    ASSERT_TRUE(at.has_value());
    fingers.Tap(*at);
    // The hook advances the tap once a frame; three frames must see it through, which tapping()
    // confirms below.
    world.Step(3);
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(shopClicks, 0);
    EXPECT_FALSE(fingers.tapping());
}

TEST_F(UiLocatorTest, APartlyCoveredButtonIsTappedWhereItShows) {
    const std::optional<glm::vec2> at = ui.TapPoint(Rect(*shop));
    ASSERT_TRUE(at.has_value());
    EXPECT_GT(at->x, Rect(*cover).ScreenRect().xMax()) << "the point is right of the cover";
    fingers.Tap(*at);
    world.Step(3);
    EXPECT_EQ(shopClicks, 1);
}

TEST_F(UiLocatorTest, HiddenCoveredOrDisabledControlsAreNotTapped) {
    EXPECT_EQ(ui.Find("SecretButton"), nullptr);
    EXPECT_TRUE(ui.ButtonsLabelled("secret").empty());
    // Fully covered: the cover grows over the whole shop button.
    Rect(*cover).SetSizeDelta({600.0f, 600.0f});
    // At 600 wide the cover spans -50 to 550: all of the shop button, but none of the play button
    // at -400 to -200. Play's missing tap point below therefore comes from its being disabled.
    world.Step();
    EXPECT_FALSE(ui.TapPoint(Rect(*shop)).has_value());
    play->SetInteractable(false);
    EXPECT_FALSE(ui.TapPointOfControl(Rect(*play)).has_value());
}

TEST_F(UiLocatorTest, ControlsAreFoundByNameOrLabelAndTextsReadPlain) {
    // Labels match whatever their case, and the tags round Play do not count.
    ASSERT_EQ(ui.ButtonsLabelled("shop").size(), 1u);
    EXPECT_EQ(ui.ButtonsLabelled("shop").front(), shop);
    ASSERT_EQ(ui.ButtonsLabelled("PLAY").size(), 1u);
    EXPECT_EQ(ui.LabelOf(*play), "Play");
    EXPECT_EQ(ui.ReadText("PlayButton"), "Play");
    // The hidden button is left out, while the partly covered one counts. Given an object, the
    // search includes that object itself.
    EXPECT_EQ(ui.Buttons().size(), 2u);
    EXPECT_EQ(ui.Buttons(&shop->gameObject()).size(), 1u);
}

TEST(UiTextTest, NumbersAreReadFromPlainText) {
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    // A comma joins digits only in groups of three: "1,100" gives 1100, but "3,14" stops at 3. A
    // minus counts in front of the first number, not after it, so "3-4" gives 3. The escaped
    // literal is split in two because its last hex escape would otherwise take in the digits of
    // 10.
    const Case cases[] = {{"Opening Price: <b>35$</b>", 35},
                          {"$12", 12},
                          {"-10", -10},
                          {"\xE2\x88\x92"
                           "10",
                           -10},
                          {"+50", 50},
                          {"SIGN IN", std::nullopt},
                          {"<b>1,100</b> to sign in", 1100},
                          {"-1,250,000 coins", -1250000},
                          {"3,14 and 7", 3},
                          {"Bid 3-4", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(app::autoplay::FirstNumber(app::autoplay::PlainText(c.text)), c.number) << c.text;
    EXPECT_EQ(app::autoplay::PlainText("a <color=red>b</color> c"), "a b c");
}

TEST(BotInputTest, KeysChangeTogetherInOneFrameAndAreLetGo) {
    testing_support::TestWorld world;
    BotInput keys(world.engine().input());
    world.engine().hooks().Add(engine::FramePhase::Input, [&keys] { keys.Advance(); });
    engine::Input& input = world.engine().input();
    keys.HoldKeys({engine::Key::W, engine::Key::LeftArrow});
    world.Step();
    EXPECT_TRUE(input.GetKey(engine::Key::W));
    EXPECT_TRUE(input.GetKey(engine::Key::LeftArrow));
    // The new set replaces the old one: W stays down, and the left arrow goes up in the same frame
    // in which the right one goes down.
    keys.HoldKeys({engine::Key::W, engine::Key::RightArrow});
    world.Step();
    EXPECT_TRUE(input.GetKey(engine::Key::W));
    EXPECT_FALSE(input.GetKey(engine::Key::LeftArrow));
    EXPECT_TRUE(input.GetKeyDown(engine::Key::RightArrow));
    keys.ReleaseAll();
    world.Step();
    EXPECT_FALSE(input.anyKey());
}

}  // namespace
