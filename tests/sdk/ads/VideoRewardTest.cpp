/*
 * Follows a rewarded-video button from dim to pressable, through the video and its reward, and
 * through the cool-down. The rig puts the video component, its canvas group, a cool-down image and
 * a badge on one button and counts rewards through an event listener. The network has to be
 * started and a video loaded before a press has any effect. The time left is kept in the engine's
 * preferences under a key, so that it survives hiding the button, and the key is removed when the
 * cool-down ends.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "platform/ads/AdClient.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/rewarded/RewardBtn.h"
#include "sdk/ads/rewarded/VideoReward.h"
#include "tests/sdk/support/AdNetworkRig.h"

namespace {

// The component stores the time left under this key, and the tests look it up there themselves.
constexpr const char* kKey = "TestVideoCoolDown";

// A rewarded button over the ad client stand-in: a two-second video and a four-second cool-down.
struct ButtonRig : testing_support::AdNetworkRig {
    ButtonRig() : AdNetworkRig(R"({"rewarded_video_seconds": 2})", {.frameSeconds = 0.05}) {
        button = &engine::ui::CreateElement(world.scene(), "Video Button").gameObject();
        // Inactive while the parts are wired, so the component does not start before its group,
        // image and key are set.
        button->SetActive(false);
        coolDown =
            &engine::ui::MakeImage(button->transform(), "Cool Down", glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
        coolDown->SetType(engine::ui::Image::Type::Filled);
        badge = &engine::ui::MakeImage(button->transform(), "Badge", glm::vec4(1.0f));
        group = &button->AddComponent<engine::ui::CanvasGroup>();
        video = &button->AddComponent<VideoReward>();
        video->cbButton = group;
        video->disableAlphaValue = 0.4f;
        video->coolDownSeconds = 4;
        video->coolDownImage = coolDown;
        video->coolDownName = kKey;
        button->AddComponent<RewardBtn>().btnReward = badge;
        rewarded = video->OnRewarded.Add([this] { ++rewards; });
    }
    // The listener captures this rig, so it is removed here, while the base class still holds the
    // world and the button in it.
    ~ButtonRig() { video->OnRewarded.Remove(rewarded); }

    // All three parts have to agree: a button that looks bright but lets taps through, or the
    // reverse, does not count.
    bool Pressable() const {
        return group->interactable() && group->alpha() == 1.0f && group->blocksRaycasts();
    }
    // Shows the button once the network is ready and a video has loaded.
    void StartWithAVideo() {
        ads.InitMediation();
        ASSERT_TRUE(StepUntil([&] { return ads.IsRewardVideoLoaded(); }, 20.0));
        button->SetActive(true);
        // The button looks for a loaded video on its own schedule, so it may stay dim for a while
        // after being shown.
        ASSERT_TRUE(StepUntil([&] { return Pressable(); }, 1.5));
    }
    bool StoredKey() { return world.engine().prefs().HasKey(kKey); }

    engine::GameObject* button = nullptr;
    engine::ui::Image* coolDown = nullptr;
    engine::ui::Image* badge = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    VideoReward* video = nullptr;
    engine::EventToken rewarded;
    int rewards = 0;
};

TEST(VideoRewardTest, DimUntilAVideoIsLoadedThenPressable) {
    ButtonRig rig;
    rig.button->SetActive(true);
    rig.Step(0.2);
    EXPECT_FALSE(rig.group->interactable());
    EXPECT_FLOAT_EQ(rig.group->alpha(), 0.4f);
    EXPECT_FALSE(rig.group->blocksRaycasts()) << "taps go through a dim button";
    EXPECT_FALSE(rig.badge->enabled());
    // Called directly, past the canvas group that would stop a tap, so the component itself has to
    // refuse.
    rig.video->OnButtonPress();
    rig.Step(0.2);
    EXPECT_FALSE(rig.client.FullScreenShowing()) << "nothing to show yet";

    rig.ads.InitMediation();
    EXPECT_TRUE(rig.StepUntil([&] { return rig.Pressable(); }, 20.0));
    EXPECT_TRUE(rig.StepUntil([&] { return rig.badge->enabled(); }, 5.5)) << "the badge checks every 5 s";
}

// The cool-down starts full when the video has paid and empties evenly over its four seconds; the button
// does not answer meanwhile, and the time left survives the button being hidden.
TEST(VideoRewardTest, AWatchedVideoPaysOnceAndTheCoolDownEmptiesEvenly) {
    ButtonRig rig;
    rig.StartWithAVideo();
    if (testing::Test::HasFatalFailure()) return;
    rig.video->OnButtonPress();
    rig.Step(0.1);
    ASSERT_TRUE(rig.client.FullScreenShowing());
    // The two-second video pays while it is still on screen; the close button is tapped only
    // later.
    ASSERT_TRUE(rig.StepUntil([&] { return rig.rewards > 0; }, 3.0));
    EXPECT_EQ(rig.rewards, 1);
    EXPECT_TRUE(rig.coolDown->gameObject().activeSelf());
    // The wait ends on the frame that pays, and one frame of 0.05 s takes only 0.0125 off a
    // four-second cool-down.
    EXPECT_GT(rig.coolDown->fillAmount(), 0.95f);
    EXPECT_TRUE(rig.StoredKey());
    rig.client.TapCloseButton();

    rig.Step(1.0);
    // One of four seconds is gone, counted from the reward and not from the closing of the ad. The
    // tolerance of 0.05 equals 0.2 s, or four frames.
    EXPECT_NEAR(rig.coolDown->fillAmount(), 0.75f, 0.05f);
    EXPECT_FALSE(rig.Pressable());
    rig.video->OnButtonPress();
    rig.Step(0.1);
    EXPECT_FALSE(rig.client.FullScreenShowing()) << "a press during the cool-down is ignored";

    rig.Step(1.0);  // 2 s in, about 2 s left, stored as such
    rig.button->SetActive(false);
    // The steps since the reward add up to 2.1 s, which leaves 1.9 s, inside the tolerance around
    // 2.
    EXPECT_NEAR(rig.world.engine().prefs().GetFloat(kKey, 0.0f), 2.0f, 0.15f);
    rig.Step(3.0);  // hidden: the cool-down waits
    rig.button->SetActive(true);
    rig.Step(0.05);
    EXPECT_TRUE(rig.coolDown->gameObject().activeSelf());
    // 1.9 s less one frame is 1.85 s, or 0.46 of the four seconds. Had the three hidden seconds
    // counted, the cool-down would be over.
    EXPECT_NEAR(rig.coolDown->fillAmount(), 0.5f, 0.05f);

    ASSERT_TRUE(rig.StepUntil([&] { return !rig.coolDown->gameObject().activeSelf(); }, 2.5));
    EXPECT_FALSE(rig.StoredKey());
    EXPECT_TRUE(rig.StepUntil([&] { return rig.Pressable(); }, 12.0)) << "the next video makes it pressable";
    EXPECT_EQ(rig.rewards, 1);
}

TEST(VideoRewardTest, AVideoClosedEarlyPaysNothingAndStartsNoCoolDown) {
    ButtonRig rig;
    rig.StartWithAVideo();
    if (testing::Test::HasFatalFailure()) return;
    rig.video->OnButtonPress();
    // A quarter of the two-second video, so it is closed well before it would pay.
    rig.Step(0.5);
    rig.client.TapCloseButton();
    rig.Step(0.5);
    EXPECT_FALSE(rig.client.FullScreenShowing());
    EXPECT_EQ(rig.rewards, 0);
    EXPECT_FALSE(rig.coolDown->gameObject().activeSelf());
    // No key means that a later showing of the button finds no cool-down to resume.
    EXPECT_FALSE(rig.StoredKey());
}

}  // namespace
