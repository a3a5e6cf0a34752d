/*
 * Checks when the consent manager lets the ads start. It polls every three seconds and needs both
 * a settled consent answer and an answered tracking status; until then nothing may reach the ad
 * client. The rig registers the consent and tracking services, creates the components that use
 * them, and the tests then step time and read the ad client's log. The answer given to the form
 * also decides whether later ad requests are personalised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/consent/AppTrackingTransparencyExample.h"
#include "boot/consent/ConsentManager.h"
#include "platform/consent/ConsentClient.h"
#include "platform/tracking/TrackingAuthorization.h"
#include "sdk/ads/AdsManager.h"
#include "tests/platform/support/OutboxRecords.h"
#include "tests/sdk/support/AdNetworkRig.h"

using platform::consent::ConsentClient;
using platform::tracking::AuthorizationStatus;

namespace {

// The defaults describe a player outside the regulated region who has allowed tracking, so a case
// names only what differs.
struct ConsentSetup {
    bool inRegion = false;
    int failedUpdates = 0;
    AuthorizationStatus tracking = AuthorizationStatus::Authorized;
    bool debugBuild = false;
};

// The consent manager over the consent client, beside the ads manager and its network over the ad client,
// which asks the stored consent answer at each request as the game wires it.
struct ConsentRig : testing_support::AdNetworkRig {
    // The base builds the world first, then the consent client is registered in the initialiser
    // list and the tracking service at the top of the body. Both services are therefore in place
    // before the components that depend on them are created.
    explicit ConsentRig(ConsentSetup setup)
        : AdNetworkRig("{}", {.isDebugBuild = setup.debugBuild},
                       testing_support::AdPersonalisation::StoredConsent),
          consent(RegisterConsent(setup)) {
        world.engine().services().Register(
            std::make_unique<platform::tracking::TrackingAuthorization>(setup.tracking));
        consentManager = &world.Create("ConsentManager").AddComponent<ConsentManager>();
        world.Create("Tracking").AddComponent<AppTrackingTransparencyExample>();
    }
    // The client was built over the engine's preferences and dispatcher. This body runs before the
    // base and its world are destroyed, so the client goes while they still exist.
    ~ConsentRig() { world.engine().services().Remove<ConsentClient>(); }

    // What reached the ad client, in order.
    std::vector<std::string> AdClientCalls() const {
        std::vector<std::string> calls;
        // Log records without a "call" are not requests and are skipped.
        for (const nlohmann::json& record : testing_support::ReadOutbox(world.dataDirectory(), "ads")) {
            if (record.contains("call")) calls.push_back(record.at("call"));
        }
        return calls;
    }

    ConsentClient& consent;
    ConsentManager* consentManager = nullptr;

private:
    // The engine's services own the client; the reference returned here stays valid until the
    // destructor removes it.
    ConsentClient& RegisterConsent(const ConsentSetup& setup) {
        engine::Engine& engine = world.engine();
        platform::consent::ConsentClientSettings settings;
        settings.inRegulatedRegion = setup.inRegion;
        settings.failedUpdates = setup.failedUpdates;
        settings.deviceHashedId = "B3EEABB8EE11C2BE770B684D95219ECB";
        return engine.services().Register(std::make_unique<ConsentClient>(
            settings, engine.prefs(), engine.dispatcher(), world.dataDirectory()));
    }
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
        // Each case gets a new world, so no stored answer or log carries over from the one before.
        ConsentRig rig(test.setup);
        // Stops just short of the first check at 3 s.
        rig.world.StepSeconds(2.9);
        EXPECT_TRUE(rig.AdClientCalls().empty()) << test.name << ": nothing before the first check";
        // 2.9 + 6.5 = 9.4 s takes in the checks at 3, 6 and 9 s, which leaves room for the case
        // whose first request fails.
        rig.world.StepSeconds(6.5);
        EXPECT_EQ(rig.ads.IsInit(), test.started) << test.name;
        const std::vector<std::string> calls = rig.AdClientCalls();
        // Exactly one start is expected, so a later check must not initialise the ads again.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "initialize"), test.started ? 1 : 0) << test.name;
        // The polling ends once the ads have started and goes on while an answer is still missing.
        EXPECT_EQ(rig.consentManager->IsInvoking(&ConsentManager::WaitingForConsent), !test.started)
            << test.name;
    }
}

TEST(ConsentManagerTest, InsideTheRegionTheFormShowsFirstAndNoAdRequestGoesOutBeforeItIsAnswered) {
    ConsentRig rig({.inRegion = true});
    // Several checks pass while the form is open, and none of them may start the ads.
    rig.world.StepSeconds(10.0);
    ASSERT_EQ(rig.consent.ShownForm(), ConsentClient::Form::Consent);
    EXPECT_TRUE(rig.AdClientCalls().empty());
    EXPECT_FALSE(rig.ads.IsInit());
    // Refusing is an answer as well: the ads start at a later check, but their requests are not
    // personalised.
    rig.consent.Answer(false);
    rig.world.StepSeconds(5.0);
    EXPECT_TRUE(rig.ads.IsInit());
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
    // The region flag keeps its default of false, so the form below can only come from the debug
    // build's own setting.
    ConsentRig rig({.debugBuild = true});
    // Past the first check at 3 s.
    rig.world.StepSeconds(4.0);
    EXPECT_EQ(rig.consent.ShownForm(), ConsentClient::Form::Consent);
    EXPECT_TRUE(rig.consentManager->CanShowPrivacyOptions());
}

}  // namespace
