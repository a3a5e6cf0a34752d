#include <gtest/gtest.h>

#include "sdk/core/gamestate/GameManager.h"
#include "tests/sdk/remote/RemoteServicesRig.h"

namespace {

using testing_support::RecordsOf;
using testing_support::RemoteServicesRig;
using VelmoraSDKSlim::AnalyticsManager;
using VelmoraSDKSlim::eAnalyticsServices;
using VelmoraSDKSlim::kv;

std::vector<std::string> Names(const std::vector<nlohmann::json>& records, std::string_view call) {
    std::vector<std::string> names;
    for (const auto& record : RecordsOf(records, call)) {
        if (record["outcome"] == "accepted") names.push_back(record["args"]["name"]);
    }
    return names;
}

TEST(AnalyticsLevelIdTest, LevelsHaveAtLeastTwoDigits) {
    EXPECT_EQ(AnalyticsManager::LevelId(1), "01");
    EXPECT_EQ(AnalyticsManager::LevelId(10), "10");
    EXPECT_EQ(AnalyticsManager::LevelId(123), "123");
}

TEST(AnalyticsManagerTest, TheLaunchEventFollowsFirebaseReadinessByTwoSecondsWithItsFiveParameters) {
    RemoteServicesRig rig({});
    rig.Start();
    ASSERT_TRUE(rig.StepUntilSettled());
    EXPECT_TRUE(Names(rig.Outbox("firebase_analytics"), "LogEvent").empty());
    rig.world.StepSeconds(2.1);
    const auto launches = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent");
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0]["args"]["name"], "LogAppLaunchEvent");
    // The stored high-score level, without the one added for level ids.
    const int storedHighScoreLevel = VelmoraSDKSlim::StorageManager::Instance().HighScoreLevel();
    EXPECT_EQ(launches[0]["args"]["parameters"], nlohmann::json({{"GameLaunchCount", 1},
                                                                 {"HighScoreLevel", storedHighScoreLevel},
                                                                 {"TotalAttempts", 0},
                                                                 {"TotalVideosWatched", 0},
                                                                 {"FacebookAppIds", ""}}));
    EXPECT_EQ(Names(rig.Outbox("gameanalytics"), "NewDesignEvent"),
              (std::vector<std::string>{"ConfigVersion_0.1", "LogAppLaunchEvent:GameLaunchCount:1"}));
    EXPECT_EQ(RecordsOf(rig.Outbox("crashlytics"), "SetUserId").size(), 1u);
    const auto properties = RecordsOf(rig.Outbox("firebase_analytics"), "SetUserProperty");
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[1]["args"]["name"], "UDID");
}

TEST(AnalyticsManagerTest, AFailedDependencyCheckMeansNoFirebaseEventsWhileGameAnalyticsGoesOn) {
    RemoteServicesRig rig(RemoteServicesRig::Options::WithServices(
        {{"firebase", {{"dependency_status", "UnavailableOther"}}}}));
    rig.Start();
    rig.world.StepSeconds(6);
    EXPECT_TRUE(rig.settled.empty()) << "the remote values never settle without Firebase";
    rig.analytics->LevelStarted();
    EXPECT_TRUE(Names(rig.Outbox("firebase_analytics"), "LogEvent").empty());
    EXPECT_EQ(Names(rig.Outbox("gameanalytics"), "NewDesignEvent"),
              std::vector<std::string>{"LevelStarted:LevelId:01"});
    EXPECT_EQ(Names(rig.Outbox("gameanalytics"), "NewProgressionEvent"),
              std::vector<std::string>{"Start:01"});
}

TEST(AnalyticsManagerTest, WithGameAnalyticsOnlyTheLaunchEventGoesTwoSecondsAfterTheFirstFrame) {
    RemoteServicesRig rig({});
    rig.analytics->AnalyticsServices = eAnalyticsServices::GameAnalytics;
    rig.Start();
    rig.world.StepSeconds(1.9);
    EXPECT_TRUE(Names(rig.Outbox("gameanalytics"), "NewDesignEvent").empty());
    rig.world.StepSeconds(0.3);
    EXPECT_EQ(Names(rig.Outbox("gameanalytics"), "NewDesignEvent"),
              std::vector<std::string>{"LogAppLaunchEvent:GameLaunchCount:1"});
    EXPECT_TRUE(rig.Outbox("firebase_analytics").empty());
}

TEST(AnalyticsManagerTest, EventsCarryTheirParametersAndIds) {
    RemoteServicesRig rig({});
    rig.Start();
    ASSERT_TRUE(rig.StepUntilSettled());
    VelmoraSDKSlim::StorageManager::Instance().SetCurrentLevel(9);
    rig.analytics->LevelCompleted();
    rig.analytics->LogEvent("TestSuite", "ShowingAdsDebugButtons");
    rig.analytics->LogRateUsEvent("Yes", 3);
    const auto firebase = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent");
    ASSERT_EQ(firebase.size(), 3u);
    EXPECT_EQ(firebase[0]["args"]["name"], "LevelCompleted");
    EXPECT_EQ(firebase[0]["args"]["parameters"]["CurrentLevel"], 10);
    EXPECT_EQ(firebase[0]["args"]["parameters"].size(), 5u);
    EXPECT_EQ(firebase[1]["args"]["parameters"], nlohmann::json({{"ShowingAdsDebugButtons", "None"}}));
    EXPECT_EQ(firebase[2]["args"], nlohmann::json({{"name", "RateUs"}, {"parameters", {{"Yes", "None"}}}}));
    const auto design = Names(rig.Outbox("gameanalytics"), "NewDesignEvent");
    EXPECT_NE(std::find(design.begin(), design.end(), "LevelCompleted:LevelId:10"), design.end());
    EXPECT_NE(std::find(design.begin(), design.end(), "TestSuite:ShowingAdsDebugButtons:None"), design.end());
    EXPECT_NE(std::find(design.begin(), design.end(), "RateUs:Yes:None"), design.end());
}

TEST(AnalyticsManagerTest, PausingAndResumingAreReported) {
    RemoteServicesRig rig({});
    rig.Start();
    ASSERT_TRUE(rig.StepUntilSettled());
    rig.world.engine().SetPaused(true);
    rig.world.engine().SetPaused(false);
    const auto events = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["args"], nlohmann::json({{"name", "screen_view"},
                                                 {"parameters", {{"OnApplicationPause_True", "Custom"}}}}));
    EXPECT_EQ(events[1]["args"],
              nlohmann::json({{"name", "OnApplicationPause"}, {"parameters", {{"True", "None"}}}}));
    EXPECT_EQ(events[3]["args"]["parameters"], nlohmann::json({{"False", "None"}}));
}

TEST(AnalyticsManagerTest, KvRecordsWithoutAValueAreSkipped) {
    RemoteServicesRig rig({});
    rig.Start();
    ASSERT_TRUE(rig.StepUntilSettled());
    const kv parameters[] = {kv("Count", 3), kv(), kv("Flag", true), kv("Ratio", 0.5f)};
    rig.analytics->LogEvent("Custom", "a", "b", 0, parameters);
    const auto events = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["args"]["parameters"],
              nlohmann::json::parse(R"({"Count": 3, "Flag": "True", "Ratio": 0.5})"));
}

}  // namespace
