#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/consent/AppTrackingTransparencyExample.h"
#include "boot/consent/ConsentManager.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdScreen.h"
#include "platform/consent/ConsentClient.h"
#include "platform/consent/TcfConsentStore.h"
#include "platform/tracking/TrackingAuthorization.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/admob/AdmobInterstitial.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "tests/platform/support/OutboxRecords.h"
#include "tests/support/TestWorld.h"

using platform::consent::ConsentClient;
using platform::tracking::AuthorizationStatus;

namespace {

struct ConsentSetup {
    bool inRegion = false;
    int failedUpdates = 0;
    AuthorizationStatus tracking = AuthorizationStatus::Authorized;
    bool debugBuild = false;
};

// The consent manager over the consent client, with the ads manager and a one-interstitial network over the
// ad client, as the game scene has them.
struct ConsentRig {
    explicit ConsentRig(ConsentSetup setup) : world({.isDebugBuild = setup.debugBuild}) {
        engine::Engine& engine = world.engine();
        platform::consent::ConsentClientSettings consent;
        consent.inRegulatedRegion = setup.inRegion;
        consent.failedUpdates = setup.failedUpdates;
        consent.deviceHashedId = "B3EEABB8EE11C2BE770B684D95219ECB";
        client = &engine.services().Register(std::make_unique<ConsentClient>(
            consent, engine.prefs(), engine.dispatcher(), world.dataDirectory()));
        engine.services().Register(
            std::make_unique<platform::tracking::TrackingAuthorization>(setup.tracking));
        // As the game wires it: the ad client asks the stored consent answer at each request.
        engine::PreferenceStore& prefs = engine.prefs();
        engine.services().Register(std::make_unique<platform::ads::AdClient>(
            platform::ads::AdClientSettings{}, world.dataDirectory(),
            [&prefs] { return platform::consent::TcfConsentStore(prefs).MayPersonalize(); }, 1));
        world.Create("Ad Screen").AddComponent<platform::ads::AdScreen>();
        engine::GameObject& manager = world.Create("AdsManager");
        engine::GameObject& network = world.Create("AdmobMediation", &manager.transform());
        network.AddComponent<VelmoraSDKSlim::AdmobMediation>();
        world.Create("Interstitial", &network.transform()).AddComponent<VelmoraSDKSlim::AdmobInterstitial>();
        ads = &manager.AddComponent<VelmoraSDKSlim::AdsManager>();
        consentManager = &world.Create("ConsentManager").AddComponent<ConsentManager>();
        world.Create("Tracking").AddComponent<AppTrackingTransparencyExample>();
    }
    ~ConsentRig() {
        world.engine().services().Remove<platform::ads::AdClient>();
        world.engine().services().Remove<ConsentClient>();
    }

    // What reached the ad client, in order.
    std::vector<std::string> AdClientCalls() const {
        std::vector<std::string> calls;
        for (const nlohmann::json& record : testing_support::ReadOutbox(world.dataDirectory(), "ads")) {
            if (record.contains("call")) calls.push_back(record.at("call"));
        }
        return calls;
    }

    testing_support::TestWorld world;
    ConsentClient* client = nullptr;
    VelmoraSDKSlim::AdsManager* ads = nullptr;
    ConsentManager* consentManager = nullptr;
};

TEST(ConsentManagerTest, OnlySettledConsentAndAnAnsweredTrackingStatusStartTheAdsAtTheNextThreeSecondCheck) {
    struct Case {
        const char* name;
        ConsentSetup setup;
        bool started;
    };
    const Case cases[] = {
        {"outside the region", {}, true},
        {"a failed request is retried at the next check", {.failedUpdates = 1}, true},
        {"tracking not yet answered", {.tracking = AuthorizationStatus::NotDetermined}, false},
        {"tracking denied is an answer too", {.tracking = AuthorizationStatus::Denied}, true},
    };
    for (const Case& test : cases) {
        ConsentRig rig(test.setup);
        rig.world.StepSeconds(2.9);
        EXPECT_TRUE(rig.AdClientCalls().empty()) << test.name << ": nothing before the first check";
        rig.world.StepSeconds(6.5);
        EXPECT_EQ(rig.ads->IsInit(), test.started) << test.name;
        const std::vector<std::string> calls = rig.AdClientCalls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "initialize"), test.started ? 1 : 0) << test.name;
        EXPECT_EQ(rig.consentManager->IsInvoking(&ConsentManager::WaitingForConsent), !test.started)
            << test.name;
    }
}

TEST(ConsentManagerTest, InsideTheRegionTheFormShowsFirstAndNoAdRequestGoesOutBeforeItIsAnswered) {
    ConsentRig rig({.inRegion = true});
    rig.world.StepSeconds(10.0);
    ASSERT_EQ(rig.client->ShownForm(), ConsentClient::Form::Consent);
    EXPECT_TRUE(rig.AdClientCalls().empty());
    EXPECT_FALSE(rig.ads->IsInit());
    rig.client->Answer(false);
    rig.world.StepSeconds(5.0);
    EXPECT_TRUE(rig.ads->IsInit());
    const std::vector<std::string> calls = rig.AdClientCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "initialize");
    // Without consent to personalised ads every request goes out non-personalised.
    for (const nlohmann::json& record : testing_support::ReadOutbox(rig.world.dataDirectory(), "ads")) {
        if (record.contains("call")) {
            EXPECT_EQ(record.at("personalized"), false) << record.dump();
        }
    }
}

TEST(ConsentManagerTest, ADebugBuildPutsItsTestDeviceInsideTheRegion) {
    ConsentRig rig({.debugBuild = true});
    rig.world.StepSeconds(4.0);
    EXPECT_EQ(rig.client->ShownForm(), ConsentClient::Form::Consent);
    EXPECT_TRUE(rig.consentManager->CanShowPrivacyOptions());
}

}  // namespace
