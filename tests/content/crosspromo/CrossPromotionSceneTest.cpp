#include <gtest/gtest.h>

#include <filesystem>

#include "content/GameContent.h"
#include "crosspromo/placements/KIV_Ads.h"
#include "crosspromo/service/KIV_Settings.h"
#include "engine/loop/Engine.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "tests/support/TestWorld.h"

namespace {

// A fresh game scene downloads the shipped sample catalogue through its file:// URL, keeps it in the local
// file and hands the ad-unit ids to the ad networks.
TEST(CrossPromotionSceneTest, AFreshGameReadsTheShippedCatalogueAndAnnouncesTheAdUnits) {
    testing_support::TestWorld world;
    int raised = 0;
    const engine::EventToken token = KIV_Ads::OnKIVInit.Add([&] { ++raised; });
    content::RegisterGameContent(world.engine());
    world.engine().scenes().LoadScene(content::kGameSceneIndex);
    const bool announced = world.StepUntil([&] { return raised > 0; });
    KIV_Ads::OnKIVInit.Remove(token);
    ASSERT_TRUE(announced);

    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(std::filesystem::exists(world.dataDirectory() / "KIV_SettingsFile.kiv"));
    EXPECT_EQ(world.engine().prefs().GetString("AndriodInterstitial"),
              "ca-app-pub-3940256099942544/1033173712");
    const auto* service = world.engine().scenes().FindObjectOfType<kiv::KIV_Settings>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->isInitializing, "true");
    EXPECT_TRUE(service->BaseUrl().starts_with("file://")) << service->BaseUrl();
    EXPECT_TRUE(service->BaseUrl().ends_with("/crosspromo/KIV/")) << service->BaseUrl();
    // The AdMob network heard the announcement and took the copied ids.
    const auto* network = world.engine().scenes().FindObjectOfType<VelmoraSDKSlim::AdmobMediation>(true);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->Ids.AdmobInterstitialAdUnitIdAndroidLow, "ca-app-pub-3940256099942544/1033173712");
}

}  // namespace
