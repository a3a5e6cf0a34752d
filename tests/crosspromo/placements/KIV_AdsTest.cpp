/*
 * Drives the facade that hands the service's remote settings to the ad networks through preference
 * keys, and raises OnKIVInit when they can look. Each case prepares the stored version, the
 * start-up flag, the local file or a server fault, then adds service and facade and steps the
 * world. What decides the outcome is whether a start-up of the same service version completed
 * before: if so the event comes on the first step, otherwise it waits for the download. The last
 * case covers the store links. KIV_Ads is the facade here, while kiv::KIV_Ads is the service-side
 * class that saves the data file.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "crosspromo/placements/KIV_Ads.h"
#include "crosspromo/service/KIV_Ads.h"
#include "tests/crosspromo/support/CrossPromotionWorld.h"

namespace {

using testing_support::CrossPromotionWorld;

// The ad-unit keys as the ad networks read them, and the ids of the sample remote settings they carry.
const std::map<std::string, std::string> kSampleAdUnits = {
    {"AndriodAppId", "ca-app-pub-3940256099942544~3347511713"},
    {"AndriodBanner", "ca-app-pub-3940256099942544/6300978111"},
    {"AndriodInterstitialHigh", "ca-app-pub-3940256099942544/1033173712"},
    {"AndroidRewardedHigh", "ca-app-pub-3940256099942544/5224354917"},
    {"AndriodAppOpenHigh", "ca-app-pub-3940256099942544/9257395921"},
    {"AndriodInterstitial", "ca-app-pub-3940256099942544/1033173712"},
    {"AndroidRewarded", "ca-app-pub-3940256099942544/5224354917"},
    {"IosAppId", "ca-app-pub-3940256099942544~1458002511"},
    {"IosBanner", "ca-app-pub-3940256099942544/2934735716"},
    {"IOSInterstitialHigh", "ca-app-pub-3940256099942544/4411468910"},
    {"IOSRewardedHigh", "ca-app-pub-3940256099942544/1712485313"},
    {"IOSAppOpenHigh", "ca-app-pub-3940256099942544/5575463023"},
    {"IosInterstitial", "ca-app-pub-3940256099942544/4411468910"},
    {"IosRewarded", "ca-app-pub-3940256099942544/1712485313"},
};

class KIV_AdsTest : public ::testing::Test {
protected:
    KIV_AdsTest() {
        // The event is a static member that outlives the fixture, and the handler captures this.
        // The token must therefore be removed in the destructor, or a later test's event would
        // write to a dead counter.
        m_Token = KIV_Ads::OnKIVInit.Add([this] { ++raised; });
    }
    ~KIV_AdsTest() override { KIV_Ads::OnKIVInit.Remove(m_Token); }

    // The service and its facade, as the game scene has them.
    kiv::KIV_Settings& AddBoth() {
        kiv::KIV_Settings& service = promo.AddService();
        // The service pointer is set before the caller's first Step, so the facade has a service
        // to ask by the time the world runs.
        promo.world.Create("KIV_Ads").AddComponent<KIV_Ads>().KIV_Settings_instance = &service;
        return service;
    }
    engine::PreferenceStore& prefs() { return promo.world.engine().prefs(); }
    void ExpectSampleAdUnits() {
        // The fallback "absent" tells a key that was never written from one that was written with
        // an empty value.
        for (const auto& [key, id] : kSampleAdUnits)
            EXPECT_EQ(prefs().GetString(key, "absent"), id) << key;
    }

    CrossPromotionWorld promo;
    int raised = 0;

private:
    engine::EventToken m_Token;
};

TEST_F(KIV_AdsTest, AFirstLaunchCopiesTheAdUnitsOnceTheServiceIsReady) {
    kiv::KIV_Settings& service = AddBoth();
    promo.world.Step();
    EXPECT_EQ(prefs().GetString("KIV_Version"), "2.0.4");
    // The fallback -1 shows that the flag was really stored as 0 and is not just missing.
    EXPECT_EQ(prefs().GetInt("Initiilzed", -1), 0);
    EXPECT_EQ(raised, 0) << "the first launch waits for the download";
    EXPECT_FALSE(prefs().HasKey("AndriodAppId"));

    // The event has to come before the keys are read, because the copy belongs to the same
    // start-up that the event announces.
    ASSERT_TRUE(promo.world.StepUntil([&] { return raised == 1; }));
    EXPECT_TRUE(service.isInitialized);
    ExpectSampleAdUnits();
    EXPECT_EQ(prefs().GetInt("Initiilzed"), 0) << "not before the consent popup was answered";

    // Two conditions complete a start-up: the ad units have arrived and the consent popup is
    // answered. The short run afterwards gives the facade time to notice the answer, and the event
    // must not be raised a second time for it.
    prefs().SetInt("ConsentPopUp", 1);
    promo.world.StepSeconds(0.2);
    EXPECT_EQ(prefs().GetInt("Initiilzed"), 1);
    EXPECT_EQ(raised, 1);
}

// Once a start-up has completed, a launch serves the local file of the earlier run at once, even when the
// content server cannot be reached.
TEST_F(KIV_AdsTest, ALaterLaunchServesTheEarlierRunsFileAtOnce) {
    // Two marked values, one for each platform, follow their fields through to the keys:
    // admobGPBanner ends in AndriodBanner and vornaAdsIOS in IOSAppOpenHigh.
    kiv::KIV_Data earlier;
    earlier.remoteSettings_KIV.admobGPBanner = "earlier-banner";
    earlier.remoteSettings_KIV.vornaAdsIOS = "earlier-app-open";
    ASSERT_TRUE(kiv::KIV_Ads::SaveKIV_DataFile(earlier));
    // The stored version has to equal the one the service reports. With any other the flag would
    // be reset to 0 and the launch would wait for a download.
    prefs().SetString("KIV_Version", "2.0.4");
    prefs().SetInt("Initiilzed", 1);
    // With the download failing, the values checked below can only come from the file saved above.
    promo.server.Inject("RemoteSettings/Lockup.txt", testing_support::LoopbackContentServer::Fault::NotFound);

    AddBoth();
    promo.world.Step();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(prefs().GetString("AndriodBanner"), "earlier-banner");
    EXPECT_EQ(prefs().GetString("IOSAppOpenHigh"), "earlier-app-open");
    EXPECT_EQ(prefs().GetString("AndriodAppId", "absent"), "") << "every key is written, empty ones too";
}

// The flag starts at 1, as after a completed start-up, but it belongs to 2.0.3. The first step
// stores 2.0.4, puts the flag back to 0 and holds the event until the new download is in.
TEST_F(KIV_AdsTest, ANewServiceVersionStartsTheWaitAgain) {
    prefs().SetString("KIV_Version", "2.0.3");
    prefs().SetInt("Initiilzed", 1);
    AddBoth();
    promo.world.Step();
    EXPECT_EQ(prefs().GetString("KIV_Version"), "2.0.4");
    EXPECT_EQ(prefs().GetInt("Initiilzed", -1), 0);
    EXPECT_EQ(raised, 0);
    ASSERT_TRUE(promo.world.StepUntil([&] { return raised == 1; }));
    ExpectSampleAdUnits();
}

// With no start-up and no local file nothing is copied, and the event still tells the networks to look.
TEST_F(KIV_AdsTest, WithoutAnyRemoteSettingsNothingIsWritten) {
    // Version and flag claim a completed start-up, so the facade does not wait, yet no data file
    // was saved for it to read.
    prefs().SetString("KIV_Version", "2.0.4");
    prefs().SetInt("Initiilzed", 1);
    promo.server.Inject("RemoteSettings/Lockup.txt", testing_support::LoopbackContentServer::Fault::NotFound);
    AddBoth();
    promo.world.Step();
    EXPECT_EQ(raised, 1);
    // HasKey is used because a missing key and an empty value differ here: with a file present
    // even unset fields are written.
    for (const auto& [key, id] : kSampleAdUnits)
        EXPECT_FALSE(prefs().HasKey(key)) << key;
    EXPECT_TRUE(promo.world.logs().Contains("KIV SDK not initialize"));
}

TEST_F(KIV_AdsTest, TheStoreLinksOpenOnceTheServiceKnowsThem) {
    kiv::KIV_Settings& service = promo.AddService();
    KIV_Ads& ads = promo.world.Create("KIV_Ads").AddComponent<KIV_Ads>();
    ads.KIV_Settings_instance = &service;
    // This early call is dropped and not queued. The list at the end holds exactly two pages, one
    // from each later call.
    ads.OpenByFunction();
    EXPECT_TRUE(promo.world.openedUrls().empty()) << "no page before the start-up completes";
    ASSERT_TRUE(promo.StartupEnds(service));

    EXPECT_EQ(ads.GetRateGameLink(), "https://play.google.com/store/apps/details?id=com.velmora.lockup");
    EXPECT_EQ(ads.NewGameLink(), "https://play.google.com/store/apps/details?id=com.velmora.brickfall");
    ads.OpenByFunction();
    ads.ShowNewGameAd();
    EXPECT_EQ(
        promo.world.openedUrls(),
        (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.velmora.lockup",
                                  "https://play.google.com/store/apps/details?id=com.velmora.brickfall"}));
}

}  // namespace
