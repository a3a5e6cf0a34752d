/*
 * Checks what the analytics object sends to Firebase, GameAnalytics, AppsFlyer and Crashlytics by
 * reading the calls that a test rig records for each service. A test builds the rig, sets options
 * on the analytics object before Start, steps simulated time, triggers something and compares the
 * recorded names and parameters with literal ones. Outboxes keep growing while a rig lives, so a
 * test either counts from the start or notes the sizes before its trigger. The ad tests raise
 * events on the ads manager's static holders instead of calling the analytics object, so they also
 * cover the link between the two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "sdk/ads/AdsManager.h"
#include "sdk/core/gamestate/GameManager.h"
#include "tests/sdk/remote/RemoteServicesRig.h"

namespace {

using testing_support::RecordsOf;
using testing_support::RemoteServicesRig;
using VelmoraSDKSlim::AnalyticsManager;
using VelmoraSDKSlim::eAnalyticsServices;
using VelmoraSDKSlim::kv;

// Keeps the recorded order, so callers can compare the result with a literal list and thereby
// check the sequence as well as the names.
std::vector<std::string> Names(const std::vector<nlohmann::json>& records, std::string_view call) {
    std::vector<std::string> names;
    for (const auto& record : RecordsOf(records, call)) {
        // A call the service did not accept is dropped, so a name in the result proves that the
        // event was taken and not merely attempted.
        if (record["outcome"] == "accepted") names.push_back(record["args"]["name"]);
    }
    return names;
}

// Two digits are a minimum and not a fixed width: 1 is padded to "01", 10 stays as it is and 123
// is not cut.
TEST(AnalyticsLevelIdTest, LevelsHaveAtLeastTwoDigits) {
    EXPECT_EQ(AnalyticsManager::LevelId(1), "01");
    EXPECT_EQ(AnalyticsManager::LevelId(10), "10");
    EXPECT_EQ(AnalyticsManager::LevelId(123), "123");
}

TEST(AnalyticsManagerTest, TheLaunchEventFollowsFirebaseReadinessByTwoSecondsWithItsFiveParameters) {
    RemoteServicesRig rig({});
    rig.Start();
    ASSERT_TRUE(rig.StepUntilSettled());
    // Nothing may be logged at the moment of settling; this is what separates a delayed launch
    // event from one sent as soon as Firebase is ready.
    EXPECT_TRUE(Names(rig.Outbox("firebase_analytics"), "LogEvent").empty());
    // Slightly more than the two-second delay, so the check does not depend on a frame landing
    // exactly on the limit.
    rig.world.StepSeconds(2.1);
    const auto launches = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent");
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0]["args"]["name"], "LogAppLaunchEvent");
    // The stored high-score level, without the one added for level ids.
    const int storedHighScoreLevel = VelmoraSDKSlim::StorageManager::Instance().HighScoreLevel();
    // The whole object is compared, so a sixth parameter would fail the test just as a missing one
    // would.
    EXPECT_EQ(launches[0]["args"]["parameters"], nlohmann::json({{"GameLaunchCount", 1},
                                                                 {"HighScoreLevel", storedHighScoreLevel},
                                                                 {"TotalAttempts", 0},
                                                                 {"TotalVideosWatched", 0},
                                                                 {"FacebookAppIds", ""}}));
    // GameAnalytics takes no parameter object here: the event, the parameter and its value are
    // joined with colons into one id, and only the launch count is sent that way.
    EXPECT_EQ(Names(rig.Outbox("gameanalytics"), "NewDesignEvent"),
              (std::vector<std::string>{"ConfigVersion_0.1", "LogAppLaunchEvent:GameLaunchCount:1"}));
    EXPECT_EQ(RecordsOf(rig.Outbox("crashlytics"), "SetUserId").size(), 1u);
    const auto properties = RecordsOf(rig.Outbox("firebase_analytics"), "SetUserProperty");
    // The count is asserted first because the next line reads index 1, which must exist. The order
    // of the two properties is part of the expectation.
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[1]["args"]["name"], "UDID");
}

TEST(AnalyticsManagerTest, AFailedDependencyCheckMeansNoFirebaseEventsWhileGameAnalyticsGoesOn) {
    // The override makes Firebase report itself unavailable, while GameAnalytics keeps the rig's
    // normal behaviour.
    RemoteServicesRig rig(RemoteServicesRig::Options::WithServices(
        {{"firebase", {{"dependency_status", "UnavailableOther"}}}}));
    rig.Start();
    // Six seconds is well past the two-second launch delay, so an event that was only late would
    // have shown up by now.
    rig.world.StepSeconds(6);
    EXPECT_TRUE(rig.settled.empty()) << "the remote values never settle without Firebase";
    // Called directly on the analytics object, so the result does not depend on a game manager
    // raising its level events.
    rig.analytics->LevelStarted();
    EXPECT_TRUE(Names(rig.Outbox("firebase_analytics"), "LogEvent").empty());
    // The exact list also shows that GameAnalytics got no launch event: with Firebase among the
    // services, that event waits for Firebase even on the GameAnalytics side.
    EXPECT_EQ(Names(rig.Outbox("gameanalytics"), "NewDesignEvent"),
              std::vector<std::string>{"LevelStarted:LevelId:01"});
    // One level start makes two GameAnalytics calls, a design event and a progression event, and
    // both use the padded level id.
    EXPECT_EQ(Names(rig.Outbox("gameanalytics"), "NewProgressionEvent"),
              std::vector<std::string>{"Start:01"});
}

TEST(AnalyticsManagerTest, WithGameAnalyticsOnlyTheLaunchEventGoesTwoSecondsAfterTheFirstFrame) {
    RemoteServicesRig rig({});
    // Must precede Start, as the launch event is then timed from the first frame. That is why this
    // test never waits for the rig to settle.
    rig.analytics->AnalyticsServices = eAnalyticsServices::GameAnalytics;
    rig.Start();
    // The two steps bracket the delay: at 1.9 seconds nothing has been sent, and at 1.9 + 0.3 =
    // 2.2 seconds the event is there.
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
    // A stored level of 9 is reported as 10, both in Firebase's CurrentLevel parameter and in the
    // design id further down.
    VelmoraSDKSlim::StorageManager::Instance().SetCurrentLevel(9);
    rig.analytics->LevelCompleted();
    rig.analytics->LogEvent("TestSuite", "ShowingAdsDebugButtons");
    rig.analytics->LogRateUsEvent("Yes", 3);
    const auto firebase = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent");
    // Three events for three calls. The launch event is absent because no time is stepped after
    // settling, so its delay has not run out.
    ASSERT_EQ(firebase.size(), 3u);
    EXPECT_EQ(firebase[0]["args"]["name"], "LevelCompleted");
    EXPECT_EQ(firebase[0]["args"]["parameters"]["CurrentLevel"], 10);
    EXPECT_EQ(firebase[0]["args"]["parameters"].size(), 5u);
    // An event without a value still needs one parameter, so the second name becomes the key and
    // "None" its value.
    EXPECT_EQ(firebase[1]["args"]["parameters"], nlohmann::json({{"ShowingAdsDebugButtons", "None"}}));
    // The 3 passed to the call appears neither in this record nor in the design id checked below.
    EXPECT_EQ(firebase[2]["args"], nlohmann::json({{"name", "RateUs"}, {"parameters", {{"Yes", "None"}}}}));
    const auto design = Names(rig.Outbox("gameanalytics"), "NewDesignEvent");
    // The ids are searched for instead of indexed, since the outbox may also hold design events
    // sent while the rig settled.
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
    // Each change logs two events, a screen_view and then OnApplicationPause, so pausing fills
    // indexes 0 and 1 and resuming fills 2 and 3.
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
    // The empty record sits between filled ones on purpose: "Flag" and "Ratio" arriving after it
    // show that it is skipped and does not end the list.
    const kv parameters[] = {kv("Count", 3), kv(), kv("Flag", true), kv("Ratio", 0.5f)};
    rig.analytics->LogEvent("Custom", "a", "b", 0, parameters);
    const auto events = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent");
    ASSERT_EQ(events.size(), 1u);
    // With a parameter array given, "a" and "b" do not reach Firebase's parameters. Numbers stay
    // numbers while true becomes the text "True"; 0.5 has an exact binary form, so the float
    // compares equal to the parsed value.
    EXPECT_EQ(events[0]["args"]["parameters"],
              nlohmann::json::parse(R"({"Count": 3, "Flag": "True", "Ratio": 0.5})"));
}

}  // namespace

// Each ad outcome the ads manager's global holders raise reaches the three services with the studio's
// names: Firebase's typed parameters, GameAnalytics' design ids and, when ad events go there, AppsFlyer's.
TEST(AnalyticsManagerTest, EveryAdOutcomeIsReportedToTheThreeServices) {
    using VelmoraSDKSlim::AdsManager;
    using VelmoraSDKSlim::IAdNetworkError;
    using Json = nlohmann::json;
    // The failure lambdas capture this by reference, so it has to outlive the case table.
    const IAdNetworkError noFill(3, "No fill");
    // One outcome and all it must produce: the parameters of a single Firebase ad_show, the new
    // design ids in order, and the AppsFlyer calls in order.
    struct Case {
        const char* name;
        std::function<void()> raise;
        Json firebase;
        std::vector<std::string> design;
        std::vector<Json> appsFlyer;  // name, parameters
    };
    // The differences between the rows are part of the expectation and must not be evened out. The
    // error code 3, for example, goes to Firebase as a number but to AppsFlyer as "3", and a
    // rewarded success is "True" for Firebase but "true" for AppsFlyer.
    const Case cases[] = {
        {"banner shown",
         [] { AdsManager::BannerEventsGlobal.ShownEvent.Raise("Home"); },
         {{"Type", "banner"}, {"Placement", "Home"}, {"Success", "true"}},
         {"ad_show:banner:true"},
         {{"ad_banner", {{"Network", "ironSource"}, {"Placement", "Home"}}},
          {"ad_show",
           {{"Network", "ironSource"}, {"Type", "banner"}, {"Placement", "Home"}, {"Success", "true"}}}}},
        {"banner failed",
         [&] { AdsManager::BannerEventsGlobal.FailedEvent.Raise("Home", noFill); },
         {{"Type", "banner"},
          {"Placement", "Home"},
          {"Success", "false"},
          {"ErrCode", 3},
          {"ErrDesc", "No fill"}},
         {"ad_show:banner:false"},
         {{"ad_show",
           {{"Network", "ironSource"},
            {"Type", "banner"},
            {"Placement", "Home"},
            {"Success", "false"},
            {"ErrCode", "3"},
            {"ErrDesc", "No fill"}}}}},
        {"interstitial shown",
         [] { AdsManager::InterstitialEventsGlobal.ShownEvent.Raise("Win"); },
         {{"Type", "interstitial"}, {"Placement", "Win"}, {"Success", "true"}},
         {"ad_show:interstitial:true", "ad_show:interstitial:Win"},
         {{"ad_intersititial", {{"Network", "ironSource"}, {"Placement", "Win"}}},
          {"ad_show", {{"Network", "ironSource"}, {"Placement", "Win"}, {"Success", "true"}}}}},
        {"interstitial failed",
         [&] { AdsManager::InterstitialEventsGlobal.ShownFailEvent.Raise("Win", noFill); },
         {{"Type", "interstitial"}, {"Placement", "Win"}, {"Success", "false"}},
         {"ad_show:interstitial:false"},
         {{"ad_show",
           {{"Network", "ironSource"},
            {"Placement", "Win"},
            {"Success", "false"},
            {"ErrCode", "3"},
            {"ErrDesc", "No fill"}}}}},
        {"rewarded paid",
         [] { AdsManager::RewardVideoEventsGlobal.SuccessEvent.Raise("Revive"); },
         {{"Type", "reward"}, {"Placement", "Revive"}, {"Success", "True"}},
         {"ad_show:rewardVideo:True", "ad_show:rewardVideo:Revive"},
         {{"ad_reward", {{"Network", "ironSource"}, {"Placement", "Revive"}}},
          {"ad_show",
           {{"Network", "ironSource"}, {"Type", "reward"}, {"Placement", "Revive"}, {"Success", "true"}}}}},
        {"rewarded failed",
         [&] { AdsManager::RewardVideoEventsGlobal.FailEvent.Raise("Revive", noFill); },
         {{"Type", "reward"},
          {"Placement", "Revive"},
          {"Success", "False"},
          {"ErrCode", 3},
          {"ErrDesc", "No fill"}},
         {"ad_show:rewardVideo:False"},
         {{"ad_show",
           {{"Network", "ironSource"},
            {"Type", "reward"},
            {"Placement", "Revive"},
            {"Success", "false"},
            {"ErrCode", "3"},
            {"ErrDesc", "No fill"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case keeps the outboxes of one outcome out of the next one's
        // AppsFlyer comparison, which looks at the whole outbox.
        RemoteServicesRig rig({});
        rig.analytics->SendAdsEventsAppsFlyer = true;
        rig.Start();
        ASSERT_TRUE(rig.StepUntilSettled());
        // Events logged while settling are counted here, so that the checks below look only at
        // what the raise adds.
        const std::size_t firebaseBefore = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent").size();
        const std::size_t designBefore = Names(rig.Outbox("gameanalytics"), "NewDesignEvent").size();
        c.raise();
        const auto firebase = RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent");
        ASSERT_EQ(firebase.size(), firebaseBefore + 1);
        EXPECT_EQ(firebase.back()["args"], Json({{"name", "ad_show"}, {"parameters", c.firebase}}));
        const auto design = Names(rig.Outbox("gameanalytics"), "NewDesignEvent");
        // Takes the tail that starts at the earlier size, so a surplus design id fails as well as
        // a missing one.
        EXPECT_EQ(std::vector<std::string>(design.begin() + static_cast<long>(designBefore), design.end()),
                  c.design);
        std::vector<Json> appsFlyer;
        for (const auto& record : RecordsOf(rig.Outbox("appsflyer"), "sendEvent")) {
            // The launch call is not an ad outcome and is left out wherever it occurs in the
            // outbox.
            if (record["args"]["name"] != "app_launch")
                appsFlyer.push_back({record["args"]["name"], record["args"]["parameters"]});
        }
        EXPECT_EQ(appsFlyer, c.appsFlyer);
    }
}

// Ad events go to AppsFlyer only when the studio sends them there.
TEST(AnalyticsManagerTest, AdOutcomesStayOffAppsFlyerUnlessSentThere) {
    // The AppsFlyer switch is left untouched, so this test pins its default.
    RemoteServicesRig rig({});
    rig.Start();
    ASSERT_TRUE(rig.StepUntilSettled());
    VelmoraSDKSlim::AdsManager::InterstitialEventsGlobal.ShownEvent.Raise("Win");
    EXPECT_TRUE(RecordsOf(rig.Outbox("appsflyer"), "sendEvent").empty());
    // Proves that the raised event did reach the analytics object; without it, the empty AppsFlyer
    // outbox could also mean that nobody was listening.
    EXPECT_EQ(RecordsOf(rig.Outbox("firebase_analytics"), "LogEvent").back()["args"]["name"], "ad_show");
}
