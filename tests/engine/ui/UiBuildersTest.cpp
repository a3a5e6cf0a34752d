/*
 * Builds small screens with the UI builder functions and checks that their elements can be found
 * by name and pressed at the place they are laid out. The fixture runs a test world with one
 * canvas, and each test hangs its panels and buttons under that canvas. Lookups go through
 * FindDeepChild, and a tap travels as touch reports through the input and the running frames to
 * the button's onClick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "tests/engine/ui/UiTestWorld.h"

using engine::ui::FindDeepChild;
using engine::ui::RectTransform;
using testing_support::UiTestWorld;

namespace {

class UiBuildersTest : public testing::Test {
protected:
    UiTestWorld ui;
    // The canvas is made in ui's scene, so ui must be declared first. Its 1080 x 1920 matches the
    // default test screen, so canvas units equal screen pixels.
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(ui.scene(), "Canvas", {1080, 1920}, 0.5f);
};

TEST_F(UiBuildersTest, FindDeepChildSearchesDepthFirstInHierarchyOrderThroughInactiveObjects) {
    RectTransform& screen = engine::ui::Panel(*canvas.rectTransform(), "Screen_Settings");
    RectTransform& first = engine::ui::Panel(screen, "Group");
    RectTransform& deep = engine::ui::Panel(first, "CloseButton");
    RectTransform& later = engine::ui::Panel(screen, "CloseButton");
    first.gameObject().SetActive(false);
    // The match inside Group lies a level deeper than the other CloseButton but comes first
    // depth-first; a breadth-first search would return later instead. Group is inactive, so this
    // also shows that the search does not skip it.
    EXPECT_EQ(FindDeepChild(screen, "CloseButton"), &deep);
    deep.gameObject().SetName("Other");
    EXPECT_EQ(FindDeepChild(screen, "CloseButton"), &later);
    EXPECT_EQ(FindDeepChild(screen, "Screen_Settings"), nullptr) << "the root itself is not searched";
    EXPECT_EQ(FindDeepChild(screen, "closebutton"), nullptr) << "names match exactly";
    EXPECT_EQ(FindDeepChild<engine::ui::Button>(screen, "CloseButton"), nullptr) << "no such component there";
}

TEST_F(UiBuildersTest, AScreenBuiltInCodeIsFoundByNameAndTappedWhereItIs) {
    RectTransform& screen = engine::ui::Panel(*canvas.rectTransform(), "Screen_Welcome");
    engine::ui::Label(screen, "Title", "LOCKUP", 96);
    engine::ui::Button& start = engine::ui::MakeButton(screen, "Btn_Start", "START", {400, 120});
    static_cast<RectTransform&>(start.transform()).SetAnchoredPosition({0, -600});
    int clicks = 0;
    // Runs a frame so that the screen is laid out before its position is read.
    ui.Step();

    // What a screen does when it starts, and what the autoplay bot does to press its button.
    engine::ui::Button* found = FindDeepChild<engine::ui::Button>(screen, "Btn_Start");
    ASSERT_EQ(found, &start);
    found->onClick.Add([&] { ++clicks; });
    EXPECT_EQ(FindDeepChild<engine::ui::Text>(start.transform(), "Text")->text(), "START");
    EXPECT_EQ(FindDeepChild<engine::ui::Text>(screen, "Title")->fontSize(), 96);
    const glm::vec2 where = UiTestWorld::CenterOf(start.transform());
    // The button sits at the canvas centre, 540, 960, plus its anchored offset of 0, -600, which
    // gives 540, 360.
    EXPECT_EQ(where, glm::vec2(540, 960 - 600));
    ui.Tap(where);
    // Tap reports a press and a release in separate frames, and the two together must count as one
    // click.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
