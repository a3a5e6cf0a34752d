/*
 * Checks that tutorial JSON becomes guide levels whose steps are objects with wired components.
 * Each test feeds text through Build, which fills the fixture's guide and returns the errors, then
 * reads the result back from guide.guideLevels. One test reads the shipped tutorial file; the
 * others use small inline documents to pin down how a tip finds its goal, how a listed step finds
 * its list and how a bad step is reported. Nothing here runs the guide: the steps are inspected as
 * they stand after building.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/guide/TutorialBuilder.h"
#include "engine/loop/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilders.h"
#include "game/guide/GameGuide.h"
#include "game/guide/steps/CheckObjectStatus.h"
#include "game/guide/steps/GameGuidePanel.h"
#include "game/guide/steps/GameGuideUI.h"
#include "game/guide/tasks/GuideItemLoadOnTruck.h"
#include "game/guide/tasks/InitTaskUI.h"
#include "game/guide/tasks/PolledTaskSteps.h"
#include "game/guide/tasks/TaskUI.h"
#include "tests/support/TestWorld.h"

namespace {

class TutorialBuilderTest : public testing::Test {
protected:
    // The world must stay the first member: guide and scene are initialised from objects created
    // in it, and members are initialised in the order they are declared.
    testing_support::TestWorld world;
    GameGuide& guide = world.Create("GameGuide").AddComponent<GameGuide>();
    // The task list is set here, while the map of named objects starts empty. A test whose steps
    // refer to scene objects by name has to add them before it calls Build.
    content::TutorialScene scene{&world.Create("Tasks").AddComponent<TaskUI>(), {}};

    // The last argument is only a label for this inline text: it comes back at the start of each
    // error message, which the bad step tests compare.
    content::DataErrors Build(const std::string& text) {
        return content::BuildTutorial(text, guide, scene, world.engine().resources(), "guide/test.json");
    }
};

TEST_F(TutorialBuilderTest, TheShippedTutorialReadsWholeAndEndsEachLoopLevel) {
    const auto text = world.engine().resources().ReadText(content::kTutorialFile);
    ASSERT_TRUE(text);
    // The objects the game scene offers the steps.
    for (const char* name : {"DrivingControls", "AuctionCatalogue", "ShopScreen", "WelcomeScreen"})
        scene.objects.emplace(name, &world.Create(name));
    // Kept so that the loop below can compare addresses: the first step of a level must watch this
    // very object, not merely one with the same name.
    const engine::GameObject* welcome = scene.objects.at("WelcomeScreen").Get();
    const content::DataErrors errors = Build(*text);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_GE(guide.guideLevels.size(), 3u);
    for (std::size_t level = 0; level < guide.guideLevels.size(); ++level) {
        const auto& steps = guide.guideLevels[level].level;
        // Stops the test before front() is called on an empty level; the streamed number tells
        // which level it was.
        ASSERT_FALSE(steps.empty()) << level;
        // Every step waits under its level's hidden container.
        EXPECT_FALSE(steps.front()->transform().parent()->gameObject().activeSelf());
        EXPECT_FALSE(steps.front()->activeSelf());
        // A level resumed at launch starts again from its first step: none shows over the welcome screen.
        const auto* wait = steps.front()->GetComponent<CheckObjectStatus>();
        ASSERT_NE(wait, nullptr) << level;
        EXPECT_EQ(&wait->obj->gameObject(), welcome) << level;
        EXPECT_FALSE(wait->status) << level;
    }
    // The loading step counts a few items of the won unit, which always holds more.
    const auto* load = guide.gameObject().GetComponentInChildren<GuideItemLoadOnTruck>(true);
    // The steps are still inactive at this point, so the search is told with true to take in
    // inactive objects as well.
    ASSERT_NE(load, nullptr);
    EXPECT_GT(load->totalObjects, 0);
    ASSERT_TRUE(load->trigger);
    // The tip to sign in goes with the sign-in, so a player already signed in never sees it.
    const GameGuideUI* signInTip = nullptr;
    for (const GameGuideUI* tip : guide.gameObject().GetComponentsInChildren<GameGuideUI>(true)) {
        // Calling rfind with position 0 can match only at the very start, so this is a prefix
        // test. The rest of the tip's wording may change without breaking the test, but these
        // first words may not.
        if (tip->statement.rfind("Tap AUCTIONS", 0) == 0) signInTip = tip;
    }
    ASSERT_NE(signInTip, nullptr);
    // The goal is held through a more general type, so the cast checks which kind of wait it
    // really is; it gives null for another kind and for no goal at all.
    EXPECT_NE(dynamic_cast<const SignInAuction*>(signInTip->goal.Get()), nullptr);
    // The tip to drive to the unit stays until the pickup stands there, wherever the player gets out before.
    const GameGuideUI* driveTip = nullptr;
    for (const GameGuideUI* tip : guide.gameObject().GetComponentsInChildren<GameGuideUI>(true)) {
        if (tip->statement.rfind("Drive to the unit", 0) == 0) driveTip = tip;
    }
    ASSERT_NE(driveTip, nullptr);
    EXPECT_NE(dynamic_cast<const ParkAtWonUnit*>(driveTip->goal.Get()), nullptr);
}

TEST_F(TutorialBuilderTest, ATipLeadsToTheWaitRightAfterIt) {
    // Steps 0, 2 and 4 are tips. Step 0 is followed by a wait on the player, step 2 by a timed
    // step and step 4 by nothing, which covers the three outcomes checked below.
    const content::DataErrors errors = Build(R"({"levels": [{"name": "One", "steps": [
        {"type": "GameGuideUI", "statement": "Get in"},
        {"type": "EnterCar"},
        {"type": "GameGuideUI", "statement": "Look around"},
        {"type": "AutoNextStep", "delay": 1},
        {"type": "GameGuideUI", "statement": "The last word"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto& steps = guide.guideLevels[0].level;
    ASSERT_EQ(steps.size(), 5u);
    // The goal is the component on the following step's own object, compared by address, so a tip
    // pointing to another EnterCar would fail.
    EXPECT_EQ(steps[0]->GetComponent<GameGuideUI>()->goal.Get(), steps[1]->GetComponent<EnterCar>());
    EXPECT_FALSE(steps[2]->GetComponent<GameGuideUI>()->goal) << "a timed step is no wait of the game";
    EXPECT_FALSE(steps[4]->GetComponent<GameGuideUI>()->goal);
}

TEST_F(TutorialBuilderTest, ListedStepsBelongToTheirLevelsOpenedListAndReadItsAsset) {
    const content::DataErrors errors = Build(R"({"levels": [{"name": "One", "steps": [
        {"type": "InitTaskUI", "tasks": "guide/tasks/first-auction.json", "intializeUi": 1},
        {"type": "WinAuction", "indexUi": 0},
        {"type": "EndGuide"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* open = guide.guideLevels[0].level[0]->GetComponent<InitTaskUI>();
    auto* win = guide.guideLevels[0].level[1]->GetComponent<WinAuction>();
    ASSERT_NE(open, nullptr);
    ASSERT_NE(win, nullptr);
    // The JSON gives WinAuction no reference to a list. The builder links it to the InitTaskUI
    // that came earlier in the same level, so the order of the steps matters.
    EXPECT_EQ(win->initTaskUI.Get(), open);
    EXPECT_EQ(win->indexUi, 0);
    EXPECT_EQ(open->taskUI.Get(), scene.taskList.Get());
    ASSERT_TRUE(open->taskDetail);
    // A task asset that loads but holds no lines would pass the check above, so its content is
    // checked too.
    EXPECT_FALSE(open->taskDetail->Lines().empty());
}

// One faulty step and the words its error must contain. The step is a complete JSON object, pasted
// as it stands between two good steps.
struct BadStepCase {
    const char* what;
    std::string step;
    std::string expectedFragment;
};

class BadTutorialStep : public TutorialBuilderTest, public testing::WithParamInterface<BadStepCase> {};

TEST_P(BadTutorialStep, IsReportedWithItsPlaceAndTheRestOfTheLevelIsKept) {
    const BadStepCase& bad = GetParam();
    // The bad step is always at index 1 of level 0, which is why every case can expect the same
    // "entry 0 ... step 1" prefix.
    const content::DataErrors errors = Build(R"({"levels": [{"name": "One", "steps": [
        {"type": "GameGuidePanel", "title": "Hello", "statement": "Welcome"},
        )" + bad.step + R"(,
        {"type": "EndGuide"}]}]})");
    // Exactly one error: the bad step must not cause further complaints about the good steps
    // around it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("guide/test.json: entry 0 \"One\": step 1: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(bad.expectedFragment), std::string::npos) << errors[0];
    // Three steps went in and the bad one was dropped, so two remain, with the panel still first.
    ASSERT_EQ(guide.guideLevels[0].level.size(), 2u);
    EXPECT_NE(guide.guideLevels[0].level[0]->GetComponent<GameGuidePanel>(), nullptr);
}

// Each case breaks one rule in an otherwise readable document, so a new case needs valid JSON; the
// expected words are a fragment of the message and need not be all of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTutorialStep,
    testing::Values(
        BadStepCase{"unknown type", R"({"type": "FlyToTheMoon"})", "unknown step type"},
        BadStepCase{"listed before a list", R"({"type": "WinAuction", "indexUi": 0})",
                    "before any InitTaskUI"},
        BadStepCase{"missing task asset", R"({"type": "InitTaskUI", "tasks": "guide/none.json"})",
                    "cannot be read"},
        BadStepCase{"wrong field type", R"({"type": "AutoNextStep", "delay": "soon"})",
                    "\"delay\" has the wrong type"},
        BadStepCase{"no count", R"({"type": "GuideItemLoadOnTruck"})", "totalObjects"},
        BadStepCase{"no distance", R"({"type": "ParkAtWonUnit", "distanceValue": 0})", "distanceValue"},
        BadStepCase{"unknown object", R"({"type": "CheckObjectStatus", "object": "Moon"})", "unknown object"},
        BadStepCase{"bad list", R"({"components": []})", "non-empty list"}),
    [](const testing::TestParamInfo<BadStepCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be unique, so "unknown type" becomes "unknown_type". Other punctuation in a case's
        // description would not be replaced.
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
