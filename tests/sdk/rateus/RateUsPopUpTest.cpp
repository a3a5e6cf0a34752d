#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/rateus/InteractionManager.h"
#include "sdk/rateus/RateUsPopUp.h"
#include "sdk/rateus/RateUsPopupSchema.h"
#include "tests/sdk/remote/RemoteServicesRig.h"

namespace {

using testing_support::RecordsOf;
using testing_support::RemoteServicesRig;
using VelmoraSDKSlim::ePopupMode;
using VelmoraSDKSlim::RateUsPopUp;

// The managers on the stand-ins, with a popup of five stars and its three answers.
class RateUsPopUpTest : public ::testing::Test {
protected:
    // The options must be passed in at construction, because the rig writes the services settings
    // to disk in its own constructor.
    explicit RateUsPopUpTest(RemoteServicesRig::Options options = {}) : rig(std::move(options)) {
        engine::ui::Canvas& canvas =
            engine::ui::MakeCanvas(rig.world.scene(), "Canvas", {1920.0f, 1080.0f}, 0.5f);
        engine::GameObject& canvasObject = canvas.gameObject();
        engine::ui::RectTransform& stars = engine::ui::Panel(canvas.transform(), "Stars");
        // The popup sits under the rig's inactive root, so it does not start until rig.Start
        // below. That leaves time to fill in its buttons, stars and canvas.
        popup = &rig.world.Create("Popup", &rig.root->transform()).AddComponent<RateUsPopUp>();
        for (int i = 0; i < 5; ++i) {
            engine::ui::Button& star = engine::ui::MakeButton(stars, "Star", "");
            popup->StarsButtons.emplace_back(&star);
            // Button and image come from the same object and are added together, so an index means
            // the same star in both lists.
            popup->Stars.emplace_back(star.gameObject().GetComponent<engine::ui::Image>());
        }
        popup->ButtonYes = &engine::ui::MakeButton(canvasObject.transform(), "Yes", "YES");
        popup->ButtonNo = &engine::ui::MakeButton(canvasObject.transform(), "No", "NO");
        popup->ButtonLater = &engine::ui::MakeButton(canvasObject.transform(), "Later", "LATER");
        popup->CanvasRoot = &canvasObject;
        rig.Start();
        // With no remote template the fetch fails and the settings settle on their defaults.
        // Waiting for that here keeps a late settling from happening in the middle of a test.
        rig.StepUntilSettled();
    }

    // Lets the review flow's asynchronous answers arrive.
    void Settle() { rig.world.StepSeconds(1.0); }
    std::vector<nlohmann::json> ReviewRequests() {
        return RecordsOf(rig.Outbox("review"), "RequestReviewFlow");
    }

    RemoteServicesRig rig;
    RateUsPopUp* popup = nullptr;
};

TEST_F(RateUsPopUpTest, EachConfiguredLevelRequestsAReviewOnceAtTheConfiguredMoment) {
    struct Step {
        int level;
        ePopupMode mode;
        bool shown;
    };
    // The order matters. Level 6 is refused the second time because it was already used, while the
    // refused attempt on 15 at level load must not use that level up, since 15 succeeds later at
    // level complete.
    for (const Step& step :
         {Step{6, ePopupMode::LevelComplete, true}, Step{6, ePopupMode::LevelComplete, false},
          Step{15, ePopupMode::LevelLoad, false}, Step{1, ePopupMode::LevelComplete, false},
          Step{15, ePopupMode::LevelComplete, true}, Step{7, ePopupMode::LevelComplete, false}}) {
        EXPECT_EQ(popup->TryShowRateUsOnSpecificLevel(step.level, step.mode), step.shown) << step.level;
        Settle();
    }
    // A level that led to a request is recorded between underscores, so 6 and then 15 give "_6_"
    // followed by "_15_". The refused levels 1 and 7 leave no trace.
    EXPECT_EQ(RateUsPopUp::RateUsLevelsBlackList(), "_6__15_");
    const auto requests = ReviewRequests();
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(RecordsOf(rig.Outbox("review"), "LaunchReviewFlow").size(), 2u);
    EXPECT_FALSE(popup->IsReviewFlowRunning());
}

TEST_F(RateUsPopUpTest, NoRequestAfterANoAnswerOrWithTheRemoteSwitchOff) {
    popup->ButtonNo->Press();
    EXPECT_FALSE(RateUsPopUp::IsAllowedToShow());
    // Level 15 at level complete is accepted in the test above, so the refusal here comes from the
    // No answer.
    EXPECT_FALSE(popup->TryShowRateUsOnSpecificLevel(15, ePopupMode::LevelComplete));
    // Permission is given back first, so that the next refusal cannot be caused by the earlier
    // answer.
    RateUsPopUp::SetIsAllowedToShow(true);
    rig.remote->FirebaseRemoteConfig.IsRateUsEnabled.SetValue(false);
    EXPECT_FALSE(popup->TryShowRateUsOnSpecificLevel(25, ePopupMode::LevelComplete));
    Settle();
    EXPECT_TRUE(ReviewRequests().empty());
    const auto events = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent");
    ASSERT_FALSE(events.empty());
    // The No answer is still the last event, which shows that the two refused attempts logged
    // nothing after it.
    EXPECT_EQ(events.back()["args"]["parameters"], nlohmann::json({{"No", "None"}}));
}

TEST_F(RateUsPopUpTest, StarsLightUpToTheTappedOneAndOnlyFiveStarsOpenTheStore) {
    popup->OpenStarPopup();
    EXPECT_FALSE(popup->ButtonYes->interactable());
    // Index 2 is the third star, so the rating becomes 3. Picking a star is also what makes the
    // Yes button usable.
    popup->StarsButtons[2]->Press();
    EXPECT_TRUE(popup->ButtonYes->interactable());
    EXPECT_EQ(popup->NumberOfStars(), 3);
    EXPECT_FALSE(popup->IsFiveStars());
    // Yes with fewer than five stars closes the popup without opening an address.
    popup->ButtonYes->Press();
    EXPECT_TRUE(rig.world.openedUrls().empty());
    EXPECT_FALSE(popup->CanvasRoot->activeSelf());

    popup->OpenStarPopup();
    popup->StarsButtons[4]->Press();
    EXPECT_TRUE(popup->IsFiveStars());
    popup->ButtonYes->Press();
    ASSERT_EQ(rig.world.openedUrls().size(), 1u);
    EXPECT_TRUE(rig.world.openedUrls()[0].starts_with("market://details?id="));
    const auto events = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent");
    // At least three events are needed before the subtraction below, since the size is unsigned
    // and would wrap round to a huge index.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[events.size() - 3]["args"]["parameters"], nlohmann::json({{"Yes", "None"}}));
    EXPECT_EQ(events.back()["args"]["name"], "OpenStoreURL");
}

TEST_F(RateUsPopUpTest, TheInteractionManagerShowsTheStarPopupWhenARequestIsMade) {
    auto& interaction = rig.world.Create("Interaction").AddComponent<VelmoraSDKSlim::InteractionManager>();
    interaction.RateUsPopup = popup;
    // The canvas starts out active, so it is closed first. Otherwise the later check that it is
    // shown would pass without the popup having opened.
    popup->CloseRateUs();
    EXPECT_FALSE(interaction.TryShowRateUs(7, ePopupMode::LevelComplete));
    EXPECT_FALSE(popup->CanvasRoot->activeSelf());
    EXPECT_TRUE(interaction.TryShowRateUs(6, ePopupMode::LevelComplete));
    EXPECT_TRUE(popup->CanvasRoot->activeSelf());
    // A newly shown popup has no star chosen, so Yes stays disabled until one is tapped.
    EXPECT_EQ(popup->NumberOfStars(), 0);
    EXPECT_FALSE(popup->ButtonYes->interactable());
}

// Runs the same popup against a review service set to answer each request with an error.
class FailingReviewTest : public RateUsPopUpTest {
protected:
    FailingReviewTest()
        : RateUsPopUpTest(
              RemoteServicesRig::Options::WithServices({{"review", {{"request_error", "no store"}}}})) {}
};

TEST_F(FailingReviewTest, AFailedReviewRequestEndsQuietlyWithoutAFlow) {
    // True means that a request was made, not that it succeeded: the failure arrives only later,
    // during Settle.
    EXPECT_TRUE(popup->TryShowRateUsOnSpecificLevel(6, ePopupMode::LevelComplete));
    Settle();
    EXPECT_FALSE(popup->IsReviewFlowRunning());
    ASSERT_EQ(ReviewRequests().size(), 1u);
    EXPECT_EQ(ReviewRequests()[0]["outcome"], "failed");
    // The flow is launched only after a successful request, so a failed one must leave no launch
    // record.
    EXPECT_TRUE(RecordsOf(rig.Outbox("review"), "LaunchReviewFlow").empty());
}

}  // namespace
