#include <gtest/gtest.h>

#include "platform/gameanalytics/GameAnalytics.h"
#include "tests/platform/support/StandInFixture.h"

namespace {

using platform::gameanalytics::GameAnalytics;
using platform::gameanalytics::ProgressionStatus;

TEST(GameAnalyticsRulesTest, DesignEventIdsHaveOneToFiveSegmentsOfAtMost32Characters) {
    struct Case {
        std::string id;
        bool valid;
    };
    // The rows sit on both sides of each limit: five segments pass and six fail, 32 characters
    // pass and 33 fail, and an empty segment fails in the middle as well as at the end.
    for (const Case& c : {Case{"LogAppLaunchEvent", true}, Case{"a:b:c:d:e", true},
                          Case{"a:b:c:d:e:f", false}, Case{"", false}, Case{"a::b", false}, Case{"a:", false},
                          Case{std::string(32, 'x') + ":y", true}, Case{std::string(33, 'x'), false}}) {
        // An empty problem text means the id is valid.
        EXPECT_EQ(GameAnalytics::DesignEventIdProblem(c.id).empty(), c.valid) << c.id;
    }
}

class GameAnalyticsTest : public ::testing::Test {
protected:
    // Must stay declared before the client, whose initialiser uses the fixture's context.
    testing_support::StandInFixture fixture;
    GameAnalytics analytics{fixture.context()};
};

TEST_F(GameAnalyticsTest, NothingIsSentBeforeInitialiseAndInvalidEventsAreDropped) {
    analytics.NewDesignEvent("Early");
    analytics.Initialize();
    analytics.NewDesignEvent("LevelStarted:LevelId:01", 2.0f);
    analytics.NewDesignEvent("a:b:c:d:e:f");
    analytics.NewProgressionEvent(ProgressionStatus::Start, "01");
    analytics.NewProgressionEvent(ProgressionStatus::Fail, "bad/name");
    const auto records = fixture.Outbox("gameanalytics");
    // Six calls give six records: 0 is the event sent too early, 1 is Initialize itself, and 2 to
    // 5 are the four events after it.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0]["outcome"], "dropped");
    EXPECT_EQ(records[2]["outcome"], "accepted");
    EXPECT_EQ(records[2]["args"]["value"], 2.0);
    EXPECT_EQ(records[3]["outcome"], "dropped");
    EXPECT_EQ(records[4]["args"]["name"], "Start:01");
    EXPECT_EQ(records[4]["outcome"], "accepted");
    EXPECT_EQ(records[5]["outcome"], "dropped");
}

TEST_F(GameAnalyticsTest, ACustomDimensionOutsideItsListIsIgnoredWithAWarning) {
    testing_support::LogCapture logs(fixture.world().engine().log());
    analytics.ConfigureAvailableCustomDimensions01({"ConfigVersion_0.1", "ConfigVersion_0.2"});
    analytics.Initialize();
    analytics.SetCustomDimension01("ConfigVersion_0.2");
    analytics.SetCustomDimension01("ConfigVersion_9");
    analytics.NewDesignEvent("ConfigVersion_0.2");
    const auto records = testing_support::RecordsOf(fixture.Outbox("gameanalytics"), "SetCustomDimension01");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["outcome"], "accepted");
    EXPECT_EQ(records[1]["outcome"], "ignored");
    EXPECT_TRUE(logs.Contains("ConfigVersion_9"));
    // The refused second value leaves the first in force, so the later event still carries it.
    EXPECT_EQ(
        testing_support::RecordsOf(fixture.Outbox("gameanalytics"), "NewDesignEvent")[0]["args"]["custom_01"],
        "ConfigVersion_0.2");
}

TEST_F(GameAnalyticsTest, TheErrorReporterTakesReportsWhileItsAllowanceLasts) {
    analytics.SetAllowedErrorCount(2);
    for (int i = 0; i < 3; ++i)
        analytics.ReportException("boom", "stack");
    const auto records = fixture.Outbox("gameanalytics");
    ASSERT_EQ(records.size(), 3u);
    // With an allowance of 2, reports 0 and 1 use it up and report 2 is dropped, leaving the count
    // at 0 and not below. Initialize is not needed for this.
    EXPECT_EQ(records[1]["outcome"], "accepted");
    EXPECT_EQ(records[2]["outcome"], "dropped");
    EXPECT_EQ(analytics.AllowedErrorCount(), 0);
}

}  // namespace
