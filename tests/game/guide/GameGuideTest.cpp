/*
 * Runs the tutorial guide through whole levels and through its typed panel step. GuideWorld builds
 * the interface and an empty guide, the fixtures here add levels and steps, and stepping the world
 * then starts the guide. Progress is the level number stored under "GuideLevel", so a test picks
 * its starting level by writing that preference before the first step. Finishing a step hides it
 * and shows the next, and an end step stores the following level.
 */
#include <gtest/gtest.h>

#include "game/guide/steps/AutoNextStep.h"
#include "game/guide/steps/ButtonGuide.h"
#include "game/guide/steps/EndGuide.h"
#include "game/guide/steps/GameGuidePanel.h"
#include "tests/game/guide/GuideFixture.h"

namespace guide_test {
namespace {

// Two levels: a button step, then the level's end.
class GameGuideTest : public ::testing::Test, public GuideWorld {
protected:
    // In each level, steps 0 and 1 are button steps and step 2 is the end step.
    GameGuideTest() {
        for (int level = 0; level < 2; ++level) {
            AddLevel();
            AddStep<ButtonGuide>("Press");
            AddStep<ButtonGuide>("Press again");
            AddStep<EndGuide>("End");
        }
    }

    // Valid for steps 0 and 1 only, because the end step has no ButtonGuide to dereference.
    ButtonGuide& Button(int level, int step) { return *StepObject(level, step).GetComponent<ButtonGuide>(); }
};

TEST_F(GameGuideTest, AFreshInstallRunsLevelZeroAndTheEndStepStartsTheNextLevel) {
    world.Step();
    EXPECT_TRUE(StepShown(0, 0));
    EXPECT_FALSE(StepShown(0, 1));
    EXPECT_FALSE(StepShown(1, 0));

    Button(0, 0).NextStep();
    EXPECT_FALSE(StepShown(0, 0));
    EXPECT_TRUE(StepShown(0, 1));
    Button(0, 1).NextStep();
    // The end step became active with the last call and does its work in a frame, so the stored
    // level is checked after this step.
    world.Step();

    EXPECT_EQ(prefs().GetInt("GuideLevel"), 1);
    EXPECT_FALSE(StepObject(0, 0).transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(StepShown(1, 0));
    EXPECT_EQ(guide->currentStep, 0);
}

TEST_F(GameGuideTest, AStartInTheMiddleOfALevelRunsItFromItsFirstStep) {
    // Only the level is stored, so a run that stopped at level 1's second step starts level 1 again.
    prefs().SetInt("GuideLevel", 1);
    world.Step();
    EXPECT_TRUE(StepShown(1, 0));
    EXPECT_FALSE(StepShown(1, 1));
    EXPECT_FALSE(StepShown(0, 0));
}

TEST_F(GameGuideTest, AFinishedGuideShowsNothingAtLaterStarts) {
    prefs().SetInt("GuideLevel", 1);
    world.Step();
    Button(1, 0).NextStep();
    Button(1, 1).NextStep();
    world.Step();
    // Level numbers run from 0 to 1, so a stored 2 is past the last one and marks the guide as
    // finished.
    EXPECT_EQ(prefs().GetInt("GuideLevel"), 2);
    EXPECT_TRUE(guide->IsFinished());
    for (int level = 0; level < 2; ++level) {
        for (int step = 0; step < 3; ++step)
            EXPECT_FALSE(StepShown(level, step)) << level << "/" << step;
    }
    // Moving on from a finished guide changes nothing.
    guide->NextStep();
    guide->StartNextLevel();
    EXPECT_EQ(prefs().GetInt("GuideLevel"), 2);
}

class GuidePanelTest : public ::testing::Test, public GuideWorld {
protected:
    // The default argument lets the test framework build the fixture without arguments, while a
    // derived fixture can pick another frame length.
    explicit GuidePanelTest(double frameSeconds = kFrame) : GuideWorld(frameSeconds) {
        AddLevel();
        GameGuidePanel& panel = AddStep<GameGuidePanel>("Welcome");
        panel.gameguideTitle = "Welcome";
        panel.gameguideStatement = "Bid, win, sell.";
        // The long delay keeps this step from moving on by itself before a test has seen it shown.
        AddStep<AutoNextStep>("Next").delay = 100.0f;
    }
};

TEST_F(GuidePanelTest, TheStatementIsTypedAndContinueOnlyAnswersOnceItIsWhole) {
    world.Step(2);
    ASSERT_TRUE(guidePanel->gameObject().activeSelf());
    EXPECT_EQ(guidePanel->txtGameguideTitle->text(), "Welcome");
    EXPECT_FALSE(guidePanel->txtGameguideCommand->gameObject().activeSelf());
    // About 5 characters fit into 0.1 s at 0.02 s each. The loose bounds leave room for the frames
    // already stepped and still prove that the text is incomplete.
    world.StepSeconds(0.1);
    const std::string partial = guidePanel->txtGameguideStatement->text();
    EXPECT_GT(partial.size(), 2u);
    EXPECT_LT(partial.size(), 10u);

    // Pressed while typing: nothing happens.
    guidePanel->btn->Press();
    EXPECT_TRUE(guidePanel->gameObject().activeSelf());
    EXPECT_TRUE(StepShown(0, 0));
    EXPECT_FALSE(guidePanel->IsReadyToContinue());

    world.StepSeconds(0.3);  // 15 characters at 0.02 s
    EXPECT_EQ(guidePanel->txtGameguideStatement->text(), "Bid, win, sell.");
    EXPECT_TRUE(guidePanel->txtGameguideCommand->gameObject().activeSelf());
    ASSERT_TRUE(guidePanel->IsReadyToContinue());
    guidePanel->btn->Press();
    EXPECT_FALSE(guidePanel->gameObject().activeSelf());
    EXPECT_FALSE(StepShown(0, 0));
    EXPECT_TRUE(StepShown(0, 1));
}

// Frames longer than a character's time still type at 0.02 s a character overall.
class SlowFrameGuidePanelTest : public GuidePanelTest {
protected:
    SlowFrameGuidePanelTest() : GuidePanelTest(1.0 / 30.0) {}
};

TEST_F(SlowFrameGuidePanelTest, TheStatementTakesItsTypingTimeWhateverTheFrameRate) {
    world.Step(2);
    // At 30 frames a second this is 6 frames, in which about 10 characters are due. Typing a
    // single character per frame would fall short of the 9 asked for below.
    world.StepSeconds(0.2);
    EXPECT_FALSE(guidePanel->IsReadyToContinue());
    EXPECT_GE(guidePanel->txtGameguideStatement->text().size(), 9u);
    world.StepSeconds(0.2);  // 15 characters: 0.3 s
    EXPECT_EQ(guidePanel->txtGameguideStatement->text(), "Bid, win, sell.");
    EXPECT_TRUE(guidePanel->IsReadyToContinue());
}

}  // namespace
}  // namespace guide_test
