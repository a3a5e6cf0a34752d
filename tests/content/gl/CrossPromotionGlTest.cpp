#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameContent.h"
#include "crosspromo/placements/MG_Manager.h"
#include "crosspromo/placements/MoreGame.h"
#include "crosspromo/placements/OverlayVisibility.h"
#include "crosspromo/placements/SetNativeAd.h"
#include "crosspromo/placements/VideoInterstitial.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdClient.h"
#include "platform/consent/ConsentClient.h"
#include "platform/consent/TcfConsentStore.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/menus/manager/MenuManager.h"
#include "tests/content/gl/OpenGlScreenTest.h"

namespace {

// The game scene in a window, with an ad network that never fills, so that the studio's own promo video
// stands in for the interstitials; the native tile and the more-games panel come from the sample catalogue.
class CrossPromotionGlTest : public OpenGlScreenTest {
protected:
    CrossPromotionGlTest() : OpenGlScreenTest({.frameSeconds = 1.0 / 30.0, .isDebugBuild = false}) {}

    void StartGame() {
        OpenWindow("cross-promotion");
        if (HasFatalFailure()) return;
        engine::Engine& running = world.engine();
        running.services().Register(std::make_unique<platform::consent::ConsentClient>(
            platform::consent::ConsentClientSettings{}, running.prefs(), running.dispatcher(),
            world.dataDirectory()));
        engine::PreferenceStore& prefs = running.prefs();
        std::vector<std::string> warnings;
        running.services().Register(std::make_unique<platform::ads::AdClient>(
            platform::ads::AdClientSettings::FromJson({{"fill_rate", 0.0}}, warnings), world.dataDirectory(),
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
};

TEST_F(CrossPromotionGlTest, TheNativeTileThePromoVideoWithItsEndPanelAndTheMoreGamesPanel) {
    StartGame();
    if (HasFatalFailure()) return;
    auto* native = world.engine().scenes().FindObjectOfType<VelmoraSDKSlim::SetNativeAd>(true);
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(world.StepUntil([&] { return native->adHolder && native->adHolder->activeInHierarchy(); }));
    world.StepSeconds(5.0);  // the studio's splash fades off the town
    EXPECT_TRUE(Screenshot("crosspromo-native-tile.png"));

    auto& interstitial = VelmoraSDKSlim::VideoInterstitial::Instance();
    VelmoraSDKSlim::AdsManager& ads = VelmoraSDKSlim::AdsManager::Instance();
    ASSERT_TRUE(world.StepUntil(
        [&] { return ads.IsInit() && interstitial.ad_ && interstitial.videoPlayer->isPrepared(); }));
    ads.ShowInterstitial();
    EXPECT_FALSE(IsOverlayShown(*interstitial.canvasGroup)) << "the first request of the run arms the video";
    ads.ShowInterstitial();
    ASSERT_TRUE(IsOverlayShown(*interstitial.canvasGroup));
    world.StepSeconds(3.0);
    EXPECT_TRUE(Screenshot("crosspromo-interstitial.png"));
    ASSERT_TRUE(world.StepUntil([&] { return interstitial.popUp->activeSelf(); }));
    world.StepSeconds(0.5);
    EXPECT_TRUE(Screenshot("crosspromo-end-panel.png"));
    Click("Promo Close Button");
    world.Step(2);
    EXPECT_FALSE(IsOverlayShown(*interstitial.canvasGroup));

    VelmoraSDKSlim::MenuManagerV1::MenuManager::Instance().OpenMenuScreen("Screen_Settings");
    world.Step(2);
    MG_Manager& panel = MG_Manager::Instance();
    ASSERT_TRUE(world.StepUntil([&] { return panel.iscashed; }));
    world.StepSeconds(0.5);
    Click("More Games Button");
    world.Step(2);
    ASSERT_TRUE(IsOverlayShown(*panel.canvasGroup));
    world.StepSeconds(1.5);
    EXPECT_TRUE(Screenshot("crosspromo-more-games.png"));
    Click("More Games Close Button");
    world.Step(2);
    EXPECT_FALSE(IsOverlayShown(*panel.canvasGroup));
}

}  // namespace
