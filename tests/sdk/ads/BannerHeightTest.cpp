#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/BannerHeight.h"
#include "sdk/ads/overlays/AdsBannerBgPanel.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(BannerHeightTest, StandardHeightsByScreenWithHalvesRoundedToEven) {
    struct Case {
        float dpi;
        int screenHeight;
        int pixels;
    };
    const Case cases[] = {
        {420.0f, 1920, 236},                      // density 2.625, 1920 > 1890: 90 dp = 236.25
        {200.0f, 800, 62},                        // density 1.25, 800 <= 900: 50 dp = 62.5, to even
        {200.0f, 901, 112},                       // just above 720 dp: 90 dp = 112.5, to even
        {160.0f, 720, 50},                        // exactly 720 dp is not above it
        {160.0f, 400, 32},   {480.0f, 1080, 96},  // density 3: 1080 px is 360 dp, so 32 dp
        {0.0f, 1080, 90},                         // no dpi: one pixel per dp
    };
    for (const Case& test : cases) {
        EXPECT_EQ(VelmoraSDKSlim::BannerHeightPixels(test.dpi, test.screenHeight), test.pixels)
            << test.dpi << " dpi, " << test.screenHeight << " px";
    }
}

// The strip behind the banner shows with it at the banner's pixel height, follows a resolution change while
// it shows, and goes with it.
TEST(BannerHeightTest, TheBackgroundPanelFollowsTheBannerAndTheScreen) {
    testing_support::TestWorld world;
    engine::Screen& screen = world.engine().screen();
    screen.SetDpi(420.0f);
    screen.SetSize(1080, 1920);
    engine::ui::RectTransform& canvas = engine::ui::CreateElement(world.scene(), "Banner Canvas");
    canvas.gameObject().AddComponent<engine::ui::Canvas>();
    engine::ui::Image& strip = engine::ui::MakeImage(canvas, "Strip", glm::vec4(1.0f));
    auto& panel = strip.gameObject().AddComponent<VelmoraSDKSlim::AdsBannerBgPanel>();
    int updates = 0;
    const auto token = VelmoraSDKSlim::AdsBannerBgPanel::StateUpdatedListeners.Add(
        [&](VelmoraSDKSlim::AdsBannerBgPanel&) { ++updates; });
    world.Step();
    EXPECT_FALSE(strip.enabled()) << "hidden until a banner shows";

    VelmoraSDKSlim::AdsManagerBase::OnBannerShown.Raise();
    EXPECT_TRUE(strip.enabled());
    EXPECT_FLOAT_EQ(static_cast<engine::ui::RectTransform&>(strip.transform()).sizeDelta().y, 236.0f);
    EXPECT_EQ(updates, 1);

    screen.SetSize(1920, 1080);  // turned to landscape: 1080 px is 411 dp, so 50 dp
    world.Step();
    EXPECT_FLOAT_EQ(static_cast<engine::ui::RectTransform&>(strip.transform()).sizeDelta().y, 131.0f);
    EXPECT_EQ(updates, 2);

    VelmoraSDKSlim::AdsManagerBase::OnBannerHidden.Raise();
    EXPECT_FALSE(strip.enabled());
    EXPECT_FALSE(panel.IsBannerShown());
    EXPECT_EQ(panel.GetHeight(), 0.0f);
    screen.SetSize(1080, 1920);
    world.Step();
    EXPECT_EQ(updates, 3) << "a hidden panel does not follow the screen";
    VelmoraSDKSlim::AdsBannerBgPanel::StateUpdatedListeners.Remove(token);
}

}  // namespace
