/*
 * Runs the built `lockup` as a separate process over a temporary data folder and checks what the
 * run leaves there: stored preferences and the outbox logs of the remote config and analytics
 * services. A test prepares the folder, plays a short headless run or writes a log by hand, and
 * then reads the result back through the `prefs` and `outbox` commands or straight from the logs.
 * The folder carries the state from one process to the next, so it must be prepared before the run
 * and read after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/app/e2e/LockupProcess.h"
#include "tests/platform/support/OutboxRecords.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing_support::ReadOutbox;
using testing_support::RecordsOf;
using testing_support::RunLockup;

// The name must match in full and the outcome must be "accepted", so a dropped report does not
// count. A record whose args hold no name compares as "" instead of throwing.
bool HasAccepted(const std::vector<nlohmann::json>& records, std::string_view call, std::string_view name) {
    for (const auto& record : RecordsOf(records, call)) {
        if (record["outcome"] == "accepted" && record["args"].value("name", "") == name) return true;
    }
    return false;
}

TEST(RemoteAndAnalyticsRunTest, AFreshRunTakesTheRemoteTemplateAndReportsTheLaunch) {
    testing_support::TempDirectory data;
    // The template has to be in place before the process starts; the run without one logs its
    // fetch as failed.
    std::filesystem::copy_file(
        std::filesystem::path(LOCKUP_SOURCE_ASSETS_DIR) / "remote" / "remote_config.sample.json",
        data.path() / "remote_config.json");
    ASSERT_EQ(RunLockup({"--headless", "--seconds", "10", "--seed", "3", "--data-dir", data.path().string()})
                  .exitCode,
              0);

    // A second process reads the value, which shows that the first one saved it to the folder and
    // did not just hold it in memory.
    const auto stored = RunLockup({"prefs", "get", "MaxContinueAmount", "--data-dir", data.path().string()});
    ASSERT_EQ(stored.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(stored.out)["MaxContinueAmount"]["value"], 3);

    const auto firebase = ReadOutbox(data.path(), "firebase_analytics");
    // Other reports (the cross-promotion's shows) may come before the launch's.
    const auto events = RecordsOf(firebase, "LogEvent");
    const auto launch = std::find_if(events.begin(), events.end(), [](const nlohmann::json& event) {
        return event["args"]["name"] == "LogAppLaunchEvent";
    });
    // Stops the test here when no launch was logged, because the next check dereferences the
    // iterator.
    ASSERT_NE(launch, events.end());
    EXPECT_EQ((*launch)["args"]["parameters"].size(), 5u);
    const auto properties = RecordsOf(firebase, "SetUserProperty");
    ASSERT_FALSE(properties.empty());
    // A run without the template reports ConfigVersion 0.1, so 0.2 shows that the template's
    // values were in force when the property was set.
    EXPECT_EQ(properties[0]["args"], nlohmann::json({{"name", "ConfigVersion"}, {"value", "0.2"}}));

    const auto gameAnalytics = ReadOutbox(data.path(), "gameanalytics");
    EXPECT_TRUE(HasAccepted(gameAnalytics, "NewDesignEvent", "LogAppLaunchEvent:GameLaunchCount:1"));
    EXPECT_TRUE(HasAccepted(gameAnalytics, "NewDesignEvent", "ConfigVersion_0.2"));

    const auto summary = RunLockup({"outbox", "summary", "--data-dir", data.path().string()});
    ASSERT_EQ(summary.exitCode, 0);
    const auto parsed = nlohmann::json::parse(summary.out);
    // The summary maps each event name to how often it was accepted, so 1 also rules out a launch
    // reported twice.
    EXPECT_EQ(parsed["firebase_analytics"]["events"]["LogAppLaunchEvent"], 1);
    EXPECT_EQ(parsed["gameanalytics"]["events"]["LogAppLaunchEvent:GameLaunchCount:1"], 1);
}

// A data folder named relative to where the game starts still gives the services valid file addresses.
TEST(RemoteAndAnalyticsRunTest, ARelativeDataFolderStillReachesTheRemoteTemplate) {
    testing_support::TempDirectory data;
    std::filesystem::copy_file(
        std::filesystem::path(LOCKUP_SOURCE_ASSETS_DIR) / "remote" / "remote_config.sample.json",
        data.path() / "remote_config.json");
    // The path is relative to the test's working directory, so it leads to the same folder only if
    // the child process starts there too.
    const std::string relative = std::filesystem::relative(data.path()).string();
    ASSERT_FALSE(std::filesystem::path(relative).is_absolute());
    ASSERT_EQ(RunLockup({"--headless", "--seconds", "10", "--seed", "3", "--data-dir", relative}).exitCode,
              0);
    // Reading back through the absolute path shows that the relative run wrote into this very
    // folder.
    const auto stored = RunLockup({"prefs", "get", "MaxContinueAmount", "--data-dir", data.path().string()});
    ASSERT_EQ(stored.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(stored.out)["MaxContinueAmount"]["value"], 3)
        << "the template was fetched";
}

TEST(RemoteAndAnalyticsRunTest, WithoutATemplateTheRunKeepsTheDefaults) {
    testing_support::TempDirectory data;
    ASSERT_EQ(RunLockup({"--headless", "--seconds", "6", "--seed", "3", "--data-dir", data.path().string()})
                  .exitCode,
              0);
    const auto fetches = RecordsOf(ReadOutbox(data.path(), "remote_config"), "FetchCompleted");
    // A failed fetch still leaves a record, and there is exactly one in the six seconds.
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0]["outcome"], "failed");
    EXPECT_TRUE(HasAccepted(ReadOutbox(data.path(), "gameanalytics"), "NewDesignEvent", "ConfigVersion_0.1"));
    // Asking for a key that was never stored fails, so the default in use was not written to the
    // preferences.
    EXPECT_NE(RunLockup({"prefs", "get", "MaxContinueAmount", "--data-dir", data.path().string()}).exitCode,
              0);
}

TEST(RemoteAndAnalyticsRunTest, TheSummaryNamesRefusalsAndAnEmptyFolderGivesAnEmptyObject) {
    testing_support::TempDirectory data;
    // No outbox folder exists yet; the command must still print an object that parses.
    EXPECT_EQ(nlohmann::json::parse(RunLockup({"outbox", "summary", "--data-dir", data.path().string()}).out),
              nlohmann::json::object());
    std::filesystem::create_directories(data.path() / "outbox");
    // One line of each kind: accepted, dropped with a reason, and not JSON. The stream is a
    // temporary that closes at the end of the statement, so the text is on disk before the command
    // reads it.
    std::ofstream(data.path() / "outbox" / "gameanalytics.jsonl")
        << R"({"call":"NewDesignEvent","args":{"name":"a:b"},"outcome":"accepted"})"
        << "\n"
        << R"({"call":"NewDesignEvent","args":{"name":"a::b"},"outcome":"dropped","reason":"empty segment"})"
        << "\n"
        << "not json\n";
    const auto summary =
        nlohmann::json::parse(RunLockup({"outbox", "summary", "--data-dir", data.path().string()}).out);
    const auto& service = summary["gameanalytics"];
    // Only "a:b" is counted as an event. "a::b" moves to the refusals with its reason, and the
    // broken line raises a counter instead of stopping the summary.
    EXPECT_EQ(service["events"], nlohmann::json({{"a:b", 1}}));
    ASSERT_EQ(service["refusals"].size(), 1u);
    EXPECT_EQ(service["refusals"][0]["reason"], "empty segment");
    EXPECT_EQ(service["unreadable_lines"], 1);
}

}  // namespace
