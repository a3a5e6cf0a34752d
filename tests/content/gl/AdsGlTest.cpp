#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameContent.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdScreen.h"
#include "platform/consent/ConsentClient.h"
#include "platform/consent/ConsentDialog.h"
#include "platform/consent/TcfConsentStore.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/content/gl/OpenGlScreenTest.h"

namespace {

// The game scene in a window with the ad and consent clients in place, as the game starts them.
class AdsGlTest : public OpenGlScreenTest {
protected:
    AdsGlTest() : OpenGlScreenTest({.frameSeconds = 1.0 / 30.0, .isDebugBuild = false}) {}

    void StartGame(bool inRegion) {
        OpenWindow("ads");
        if (HasFatalFailure()) return;
        engine::Engine& running = world.engine();
        platform::consent::ConsentClientSettings consent;
        consent.inRegulatedRegion = inRegion;
        running.services().Register(std::make_unique<platform::consent::ConsentClient>(
            consent, running.prefs(), running.dispatcher(), world.dataDirectory()));
        engine::PreferenceStore& prefs = running.prefs();
        std::vector<std::string> warnings;
        client = &running.services().Register(std::make_unique<platform::ads::AdClient>(
            platform::ads::AdClientSettings::FromJson({{"rewarded_video_seconds", 6.0}}, warnings),
            world.dataDirectory(),
            [&prefs] { return platform::consent::TcfConsentStore(prefs).MayPersonalize(); }, 1));
        content::RegisterGameContent(running);
        running.scenes().LoadScene(content::kGameSceneIndex);
        world.Step(5);
    }

    void TearDown() override {
        OpenGlScreenTest::TearDown();
        world.engine().services().Remove<platform::ads::AdClient>();
        world.engine().services().Remove<platform::consent::ConsentClient>();
    }

    void Click(const std::string& name) {
        const engine::Transform* element = world.FindInActiveScene(name);
        ASSERT_NE(element, nullptr) << name;
        ASSERT_TRUE(element->gameObject().activeInHierarchy()) << name;
        world.ClickAt(static_cast<const engine::ui::RectTransform*>(element)->ScreenRect().center());
    }

    platform::ads::AdClient* client = nullptr;
};

TEST_F(AdsGlTest, TheBannerThenAnInterstitialClosedByItsButtonAndARewardedVideoThatPays) {
    StartGame(false);
    world.StepSeconds(7.0);
    ASSERT_TRUE(client->VisibleBanner()) << "the consent flow started the ads and the banner loaded";
    VelmoraSDKSlim::AdsManager& ads = VelmoraSDKSlim::AdsManager::Instance();
    ASSERT_TRUE(ads.IsInterstitialLoaded());
    ads.ShowInterstitial();
    world.StepSeconds(2.0);  // the countdown preview, then the ad
    ASSERT_TRUE(client->FullScreenShowing());
    EXPECT_TRUE(Screenshot("ad-interstitial.png"));
    world.StepSeconds(5.0);
    Click(platform::ads::AdScreen::kCloseButtonName);
    world.StepSeconds(0.5);
    EXPECT_FALSE(client->FullScreenShowing());
    EXPECT_EQ(VelmoraSDKSlim::StorageManager::Instance().TotalInterstitialsWatched(), 1);

    world.StepSeconds(3.0);
    ASSERT_TRUE(ads.IsRewardVideoLoaded());
    bool rewarded = false;
    ads.ShowRewardVideo([&] { rewarded = true; }, [] {});
    world.StepSeconds(3.0);
    EXPECT_TRUE(Screenshot("ad-rewarded.png"));
    world.StepSeconds(4.0);
    Click(platform::ads::AdScreen::kCloseButtonName);
    world.StepSeconds(0.5);
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(Screenshot("ad-banner.png"));
}

TEST_F(AdsGlTest, InsideTheRegionTheConsentFormComesFirst) {
    StartGame(true);
    world.StepSeconds(4.0);
    const engine::Transform* dialog = world.FindInActiveScene(platform::consent::ConsentDialog::kDialogName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject().activeInHierarchy());
    EXPECT_FALSE(client->VisibleBanner());
    EXPECT_TRUE(Screenshot("consent-form.png"));
}

}  // namespace
