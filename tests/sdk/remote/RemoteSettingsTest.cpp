/*
 * Checks how remote values travel from a template through the fetch into the stored preferences,
 * and how the outcome is announced. A test chooses the template, tag and time-out, prepares the
 * store if needed, starts the rig, and then steps until the settled event arrives. The order is
 * important: stored values and test mode have to be in place before Start, because the managers
 * read them when they are created. Results are read from the settings, the preferences and the
 * service outboxes.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tests/sdk/remote/RemoteServicesRig.h"

namespace {

using testing_support::RecordsOf;
using testing_support::RemoteServicesRig;

// Wraps plain key and value pairs in the template's layout: MaxContinueAmount with "3" becomes
// parameters, MaxContinueAmount, defaultValue, value, "3". The values are given as strings, and
// turning them into numbers or booleans is left to the code under test.
std::string Template(const nlohmann::json& values) {
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [key, value] : values.items())
        parameters[key] = {{"defaultValue", {{"value", value}}}};
    return nlohmann::json{{"parameters", parameters}}.dump();
}

TEST(RemoteSettingsTest, AFreshOfflineInstallKeepsTheDefaultsAndSettlesWithFalseAtTheTimeOut) {
    RemoteServicesRig rig({});
    rig.Start();
    const auto& config = rig.remote->FirebaseRemoteConfig;
    // These are read before the settled event, so the defaults must be usable from the first
    // frame, without waiting for the fetch.
    EXPECT_EQ(config.MaxContinueAmount.Value(), 1);
    EXPECT_TRUE(config.IsRateUsEnabled.Value());
    EXPECT_EQ(config.InterstitialCoolDown.Value(), 0);
    EXPECT_EQ(rig.prefs().GetString("FlushDeviceConfig"), "1");
    ASSERT_TRUE(rig.StepUntilSettled());
    EXPECT_EQ(rig.settled, std::vector<bool>{false});
    // The rig's time-out is 3 seconds, so five more seconds would be enough for a second time-out
    // to show itself.
    rig.world.StepSeconds(5);
    EXPECT_EQ(rig.settled.size(), 1u) << "raised once per run";
}

TEST(RemoteSettingsTest, ASuccessfulFetchStoresTheValuesAndSettlesWithTrue) {
    RemoteServicesRig rig(RemoteServicesRig::Options::WithTemplate(
        Template({{"MaxContinueAmount", "3"}, {"ConfigVersion", "0.2"}, {"AdBreakInterval", "20"}})));
    rig.Start();
    ASSERT_TRUE(rig.StepUntilSettled());
    EXPECT_EQ(rig.settled, std::vector<bool>{true});
    // The template held the text "3", and the store must hold the integer 3.
    EXPECT_EQ(rig.prefs().GetInt("MaxContinueAmount"), 3);
    EXPECT_EQ(rig.prefs().GetInt("AdBreakInterval"), 20) << "the game's own value is fetched too";
    EXPECT_EQ(rig.remote->FirebaseRemoteConfig.ConfigVersion.Value(), "0.2");
    // The reactions of analytics: the user property, the custom dimension and the design event.
    const auto firebase = RecordsOf(rig.Outbox("firebase_analytics"), "SetUserProperty");
    ASSERT_FALSE(firebase.empty());
    EXPECT_EQ(firebase[0]["args"], nlohmann::json({{"name", "ConfigVersion"}, {"value", "0.2"}}));
    const auto gameAnalytics = rig.Outbox("gameanalytics");
    // Using at(0) throws when there is no record, so a missing event fails the test instead of
    // reading past the end.
    EXPECT_EQ(RecordsOf(gameAnalytics, "SetCustomDimension01").at(0)["outcome"], "accepted");
    EXPECT_EQ(RecordsOf(gameAnalytics, "NewDesignEvent").at(0)["args"]["name"], "ConfigVersion_0.2");
}

TEST(RemoteSettingsTest, MalformedRemoteValuesFollowTheCopyRules) {
    struct Case {
        nlohmann::json values;
        int maxContinue;      // after the fetch, from a stored 2
        std::string version;  // ConfigVersion, before the bad key
        bool rateUs;          // IsRateUsEnabled, the last key
    };
    const Case cases[] = {
        // A non-numeric integer keeps its value; the keys after it are still copied.
        {{{"ConfigVersion", "0.3"}, {"MaxContinueAmount", "three"}, {"IsRateUsEnabled", "false"}},
         2,
         "0.3",
         false},
        // A boolean that is not a boolean word ends the copy there.
        {{{"ConfigVersion", "0.3"},
          {"MaxContinueAmount", "4"},
          {"IsBannerEnabled", "maybe"},
          {"IsRateUsEnabled", "false"}},
         4,
         "0.3",
         true},
    };
    // Both cases settle with true, because a malformed value does not turn a successful fetch into
    // a failed one. In the second case MaxContinueAmount becomes 4 although IsBannerEnabled sorts
    // before it by name, so the copy does not go alphabetically. IsRateUsEnabled comes after the
    // bad value and keeps its default of true.
    for (const Case& c : cases) {
        RemoteServicesRig rig(RemoteServicesRig::Options::WithTemplate(Template(c.values)));
        // The stored tag must equal the rig's tag of "1". With a different tag, Start would
        // discard the stored 2 that the first case expects to survive.
        rig.prefs().SetString("FlushDeviceConfig", "1");
        rig.prefs().SetInt("MaxContinueAmount", 2);
        rig.Start();
        ASSERT_TRUE(rig.StepUntilSettled());
        EXPECT_EQ(rig.settled, std::vector<bool>{true});
        EXPECT_EQ(rig.remote->FirebaseRemoteConfig.MaxContinueAmount.Value(), c.maxContinue) << c.values;
        EXPECT_EQ(rig.remote->FirebaseRemoteConfig.ConfigVersion.Value(), c.version);
        EXPECT_EQ(rig.remote->FirebaseRemoteConfig.IsRateUsEnabled.Value(), c.rateUs) << c.values;
        EXPECT_TRUE(rig.remote->FirebaseRemoteConfig.IsBannerEnabled.Value());
    }
}

TEST(RemoteSettingsTest, ANewFlushTagDiscardsTheStoredValuesOnce) {
    RemoteServicesRig::Options options;
    options.flushDeviceConfig = "2";
    RemoteServicesRig rig(options);
    // As stored by an earlier build with the tag "1".
    rig.prefs().SetString("FlushDeviceConfig", "1");
    rig.prefs().SetInt("MaxContinueAmount", 5);
    rig.prefs().SetInt("IsRateUsEnabled", 0);
    rig.Start();
    EXPECT_FALSE(rig.prefs().HasKey("MaxContinueAmount"));
    EXPECT_FALSE(rig.prefs().HasKey("IsRateUsEnabled"));
    // Storing the new tag is what limits the flush to one run, since the next start finds matching
    // tags.
    EXPECT_EQ(rig.prefs().GetString("FlushDeviceConfig"), "2");
    // The stored 5 is gone, so the value falls back to its default of 1.
    EXPECT_EQ(rig.remote->FirebaseRemoteConfig.MaxContinueAmount.Value(), 1);
    // The defaults handed to the client are the values after the flush.
    const auto defaults = rig.remote->FirebaseRemoteConfig.ConfigDefaults;
    // The size is asserted before the entries at 1 and 15 are read, as a shorter list would make
    // those reads invalid.
    ASSERT_EQ(defaults.size(), 16u) << "the studio's fifteen and the game's own";
    EXPECT_EQ(defaults[1].first, "MaxContinueAmount");
    EXPECT_EQ(std::get<int>(defaults[1].second), 1);
    EXPECT_EQ(defaults[15].first, "AdBreakInterval");
    EXPECT_EQ(std::get<int>(defaults[15].second), 90);
}

TEST(RemoteSettingsTest, TheDefaultsHandedToTheClientAreTheLastFetchedValues) {
    RemoteServicesRig rig({});
    // A matching tag keeps the stored 3, which must then take the place of the built-in default of
    // 1.
    rig.prefs().SetString("FlushDeviceConfig", "1");
    rig.prefs().SetInt("MaxContinueAmount", 3);
    rig.Start();
    ASSERT_TRUE(rig.StepUntilSettled());
    const auto handed = RecordsOf(rig.Outbox("remote_config"), "SetDefaultsAsync");
    ASSERT_EQ(handed.size(), 1u);
    // The client is handed text for each of these types, so the integer arrives as "3" and the
    // boolean as "true". IsRateUsEnabled was not stored here and so shows its built-in default.
    EXPECT_EQ(handed[0]["args"]["defaults"]["MaxContinueAmount"], "3");
    EXPECT_EQ(handed[0]["args"]["defaults"]["IsRateUsEnabled"], "true");
}

TEST(RemoteSettingsTest, AFetchPastTheTimeOutStoresItsValuesButRaisesNothingMore) {
    auto options = RemoteServicesRig::Options::WithTemplate(Template({{"MaxContinueAmount", "3"}}));
    // A time-out of zero makes the wait end before the fetch can answer, so the event carries
    // false although a template exists.
    options.timeoutSeconds = 0.0f;
    RemoteServicesRig rig(options);
    rig.Start();
    ASSERT_TRUE(rig.StepUntilSettled());
    EXPECT_EQ(rig.settled, std::vector<bool>{false});
    rig.world.StepSeconds(1);
    EXPECT_EQ(rig.settled.size(), 1u);
    // The late values are still stored, so they are there for the next start, but the listeners
    // are not told a second time.
    EXPECT_EQ(rig.prefs().GetInt("MaxContinueAmount"), 3);
}

TEST(RemoteSettingsTest, TestModeFetchesWithNoCacheExpiration) {
    RemoteServicesRig rig({});
    // Test mode is set before Start, since the fetch takes its cache time from it. The fetch fails
    // for lack of a template, but the request and its arguments are recorded all the same.
    rig.remote->SetTestMode();
    rig.Start();
    ASSERT_TRUE(rig.StepUntilSettled());
    EXPECT_EQ(RecordsOf(rig.Outbox("remote_config"), "FetchAsync").at(0)["args"]["cache_expiration_seconds"],
              0.0);
}

}  // namespace
