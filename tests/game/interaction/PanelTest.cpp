/*
 * Checks the on-screen texts of the interaction panel: message boxes that hide themselves, a guide
 * line typed out letter by letter, and a task line shown or hidden on request.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace interaction_test {
namespace {

class PanelTest : public ::testing::Test, public LookAndTapWorld {
protected:
    // Runs one frame first, so the tests meet a panel that has already started.
    PanelTest() { Step(); }
};

TEST_F(PanelTest, AMessageBoxHidesTwoSecondsAfterItFirstAppeared) {
    panel->ShowMassage("Use Broom");
    world.StepSeconds(1.5);
    // Replaces the text without restarting the clock: the box is still up at 1.5 + 0.4 = 1.9 s and
    // gone at 2.05 s.
    panel->ShowMassage("Use Hand");
    EXPECT_EQ(panel->txtMassage01->text(), "Use Hand");
    world.StepSeconds(0.4);
    EXPECT_TRUE(BoxShown(panel->txtMassage01));
    world.StepSeconds(0.15);
    EXPECT_FALSE(BoxShown(panel->txtMassage01));

    // Once hidden, the next message gets its own two seconds.
    panel->ShowMassage("Use Bin");
    world.StepSeconds(1.9);
    EXPECT_TRUE(BoxShown(panel->txtMassage01));
    world.StepSeconds(0.15);
    EXPECT_FALSE(BoxShown(panel->txtMassage01));
}

TEST_F(PanelTest, TheTutorialLineIsTypedOutAndANewLineReplacesIt) {
    panel->ShowGameGuide("Walk to the auction site", true);
    EXPECT_TRUE(BoxShown(panel->txtGameguide));
    Step(4);  // 0.1 s: about five characters at 0.02 s each
    const std::string partial = panel->txtGameguide->text();
    EXPECT_GT(partial.size(), 2u);
    EXPECT_LT(partial.size(), 8u);
    // A match at index 0 means the partial text is a true beginning of the line.
    EXPECT_EQ(std::string("Walk to the auction site").rfind(partial, 0), 0u);

    panel->ShowGameGuide("Bid: €5", true);
    // Seven characters at 0.02 s need 0.14 s, so the line is long finished; typing left over from
    // the first line would show up here.
    world.StepSeconds(0.5);
    EXPECT_EQ(panel->txtGameguide->text(), "Bid: €5");

    panel->ShowGameGuide("", false);
    EXPECT_FALSE(BoxShown(panel->txtGameguide));
}

TEST_F(PanelTest, TheTaskLineShowsAndHidesWithItsText) {
    panel->ShowTaskList("Load 3 items on the truck", true);
    EXPECT_TRUE(BoxShown(panel->txtTaskList));
    EXPECT_EQ(panel->txtTaskList->text(), "Load 3 items on the truck");
    panel->ShowTaskList("", false);
    EXPECT_FALSE(BoxShown(panel->txtTaskList));
}

}  // namespace
}  // namespace interaction_test
