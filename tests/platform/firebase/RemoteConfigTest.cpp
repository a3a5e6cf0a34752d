/*
 * Follows a remote config template from its source, a file in the data directory or an HTTP
 * server, through fetching and activation to the values read. A fetch only stages the template;
 * ActivateAsync makes it visible, and until then reads give the defaults. Failed or throttled
 * fetches leave the values alone. Fetch counts and activated values are kept on disk, so the tests
 * imitate a new launch by building another RemoteConfig on the same fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/firebase/RemoteConfig.h"
#include "tests/platform/support/StandInFixture.h"
#include "tests/support/net/LoopbackServer.h"

namespace {

using platform::firebase::FetchFailureReason;
using platform::firebase::LastFetchStatus;
using platform::firebase::RemoteConfig;
using platform::firebase::ValueSource;
using namespace std::chrono_literals;

class RemoteConfigTest : public ::testing::Test {
protected:
    void WriteTemplate(const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the whole text is on disk
        // before a fetch reads it. An earlier template is overwritten.
        std::ofstream(fixture.world().dataDirectory() / "remote_config.json") << text;
    }
    // Fetches and steps frames until the completion has run on the main thread.
    void FetchAndWait(RemoteConfig& config, std::chrono::duration<double> expiration = 0s) {
        bool completed = false;
        config.FetchAsync(expiration, [&] { completed = true; });
        ASSERT_TRUE(fixture.world().StepUntil([&] { return completed; }));
    }

    testing_support::StandInFixture fixture;
};

TEST_F(RemoteConfigTest, AFetchedAndActivatedTemplateIsReadAndOtherKeysFallBackToTheDefaults) {
    WriteTemplate(R"({"parameters": {"MaxContinueAmount": {"defaultValue": {"value": "3"}},
                                      "Level": {"defaultValue": {"value": 7}},
                                      "Later": {"defaultValue": {"useInAppDefault": true}}}})");
    RemoteConfig config(fixture.context());
    // "Later" gets a default because its template entry asks for the in-app value; it must read
    // "x" although the template names the key.
    config.SetDefaultsAsync({{"MaxContinueAmount", "1"}, {"IsRateUsEnabled", "true"}, {"Later", "x"}});
    FetchAndWait(config);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("MaxContinueAmount").StringValue(), "1") << "not active before activation";
    EXPECT_TRUE(config.ActivateAsync());
    EXPECT_EQ(config.GetValue("MaxContinueAmount").StringValue(), "3");
    EXPECT_EQ(config.GetValue("MaxContinueAmount").Source(), ValueSource::RemoteValue);
    // The template holds the number 7, not a text, and it is still readable as a string.
    EXPECT_EQ(config.GetValue("Level").StringValue(), "7");
    EXPECT_EQ(config.GetValue("Later").StringValue(), "x");
    EXPECT_EQ(config.GetValue("IsRateUsEnabled").Source(), ValueSource::DefaultValue);
    // A key found neither in the template nor in the defaults has its own source, which tells it
    // apart from a default.
    EXPECT_EQ(config.GetValue("Unknown").Source(), ValueSource::StaticValue);
    EXPECT_EQ(config.GetValue("Unknown").StringValue(), "");

    // The activated values survive a restart of the client.
    RemoteConfig relaunched(fixture.context());
    // This client has neither fetched nor set defaults, so "3" can only come from what the first
    // one stored on activation.
    EXPECT_EQ(relaunched.GetValue("MaxContinueAmount").StringValue(), "3");
}

TEST_F(RemoteConfigTest, AMissingOrMalformedTemplateIsAFailedFetchThatChangesNothing) {
    // From no file at all, through text that is not JSON and values of the wrong type, to a
    // parameter without defaultValue and one whose defaultValue is empty.
    for (const char* text :
         {static_cast<const char*>(nullptr), "not json", "[1]", R"({"parameters": 5})",
          R"({"parameters": {"A": {"value": "1"}}})", R"({"parameters": {"A": {"defaultValue": {}}}})"}) {
        // Clears the previous case's file, so the null case really runs without one. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(fixture.world().dataDirectory() / "remote_config.json");
        // A fresh install each time, so the throttle does not count the earlier cases.
        std::filesystem::remove_all(fixture.world().dataDirectory() / "services");
        if (text != nullptr) WriteTemplate(text);
        RemoteConfig config(fixture.context());
        config.SetDefaultsAsync({{"A", "default"}});
        FetchAndWait(config);
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure) << (text ? text : "no file");
        EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
        // A failed fetch stages nothing, so there is nothing to activate and the default stays in
        // force.
        EXPECT_FALSE(config.ActivateAsync());
        EXPECT_EQ(config.GetValue("A").StringValue(), "default");
    }
    const auto failures = testing_support::RecordsOf(fixture.Outbox("remote_config"), "FetchCompleted");
    // One record per case. The outbox is not cleared by the removal of "services", so all six are
    // still there after the loop.
    ASSERT_EQ(failures.size(), 6u);
    for (const auto& record : failures) {
        EXPECT_EQ(record["outcome"], "failed");
        // A record without a reason yields the fallback and fails this check too.
        EXPECT_NE(record.value("reason", ""), "");
    }
}

TEST_F(RemoteConfigTest, TheSixthFetchWithinAnHourIsThrottledAcrossLaunches) {
    WriteTemplate(R"({"parameters": {"A": {"defaultValue": {"value": "1"}}}})");
    // Each pass builds a new client, so the count of fetches has to survive on disk. Five succeed,
    // and the one after the loop is the sixth.
    for (int launch = 0; launch < 5; ++launch) {
        RemoteConfig config(fixture.context());
        FetchAndWait(config);
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success) << launch;
    }
    RemoteConfig config(fixture.context());
    FetchAndWait(config);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(testing_support::RecordsOf(fixture.Outbox("remote_config"), "FetchAsync").back()["outcome"],
              "throttled");
}

TEST_F(RemoteConfigTest, AFetchYoungerThanTheCacheExpirationIsAnsweredFromTheCache) {
    WriteTemplate(R"({"parameters": {"A": {"defaultValue": {"value": "1"}}}})");
    RemoteConfig config(fixture.context());
    FetchAndWait(config);
    WriteTemplate(R"({"parameters": {"A": {"defaultValue": {"value": "2"}}}})");
    // The file now says "2", but the fetch made moments ago is younger than six hours, so the
    // source is not read again and activation leaves "1". The next fetch with zero expiration
    // picks up "2".
    FetchAndWait(config, 6h);
    config.ActivateAsync();
    EXPECT_EQ(config.GetValue("A").StringValue(), "1");
    FetchAndWait(config, 0s);
    config.ActivateAsync();
    EXPECT_EQ(config.GetValue("A").StringValue(), "2");
}

TEST(RemoteConfigOverHttpTest, TheTemplateComesFromTheConfiguredServer) {
    // Declared before the fixture, so it is still serving until the client and its world are gone.
    // No template file is written here, which means the value can only come from the server.
    testing_support::LoopbackServer server;
    server.routes().Get("/template", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"parameters": {"ConfigVersion": {"defaultValue": {"value": "0.3"}}}})",
                        "application/json");
    });
    server.Start();
    testing_support::StandInFixture fixture(
        nlohmann::json{{"remote_config", {{"template_url", server.Url("/template")}}}});
    RemoteConfig config(fixture.context());
    bool completed = false;
    config.FetchAsync(0s, [&] { completed = true; });
    ASSERT_TRUE(fixture.world().StepUntil([&] { return completed; }));
    config.ActivateAsync();
    EXPECT_EQ(config.GetValue("ConfigVersion").StringValue(), "0.3");
}

TEST(ConfigValueTest, BooleansAreReadByTheirWordsOnly) {
    using platform::firebase::ConfigValue;
    for (const char* word : {"1", "true", "t", "yes", "y", "on"}) {
        EXPECT_TRUE(ConfigValue(word, ValueSource::RemoteValue).BooleanValue()) << word;
    }
    for (const char* word : {"0", "false", "f", "no", "n", "off", ""}) {
        EXPECT_FALSE(ConfigValue(word, ValueSource::RemoteValue).BooleanValue()) << word;
    }
    // The whole text must match a known word: a leading space or an extra letter is refused, and
    // so is a number other than 0 or 1. Anything unknown throws instead of counting as false.
    for (const char* word : {"maybe", "2", "truee", " true"}) {
        EXPECT_THROW(ConfigValue(word, ValueSource::RemoteValue).BooleanValue(), std::invalid_argument)
            << word;
    }
}

}  // namespace
