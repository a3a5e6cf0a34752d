/*
 * Pins down how analytics events and user properties are validated before they are stored. Each
 * call goes through the client into the outbox, where its outcome tells whether it was accepted,
 * changed, dropped or ignored. A bad event name or user property adds a separate firebase_error
 * event after its own record, whereas a bad parameter puts the error inside the event itself. The
 * tests therefore rely on the number and order of records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/firebase/FirebaseAnalytics.h"
#include "tests/platform/support/StandInFixture.h"

namespace {

using platform::firebase::FirebaseAnalytics;
using platform::firebase::Parameter;

class FirebaseAnalyticsTest : public ::testing::Test {
protected:
    std::vector<nlohmann::json> Records() const { return fixture.Outbox("firebase_analytics"); }

    // Built before analytics, which takes its context, and destroyed after it.
    testing_support::StandInFixture fixture;
    FirebaseAnalytics analytics{fixture.context()};
};

TEST_F(FirebaseAnalyticsTest, AValidEventIsStoredWithItsTypedParameters) {
    // The integer type is spelled out so that 3 is stored as a whole number, next to a
    // floating-point value and a text.
    const std::vector<Parameter> parameters{
        {"GameLaunchCount", std::int64_t{3}}, {"Ratio", 0.5}, {"Name", "lot"}};
    analytics.LogEvent("LogAppLaunchEvent", parameters);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["outcome"], "accepted");
    EXPECT_EQ(records[0]["session"], "test-session");
    EXPECT_EQ(records[0]["args"]["name"], "LogAppLaunchEvent");
    EXPECT_EQ(records[0]["args"]["parameters"],
              nlohmann::json::parse(R"({"GameLaunchCount": 3, "Ratio": 0.5, "Name": "lot"})"));
}

TEST_F(FirebaseAnalyticsTest, AnInvalidOrReservedEventNameDropsTheEventAndLogsFirebaseError2) {
    // Each name breaks one rule: a wrong first character, a forbidden character, a length of 41, a
    // reserved prefix or a reserved name. The 40 characters logged after the loop are the longest
    // name accepted.
    for (const std::string& name :
         std::vector<std::string>{"", "1level", "level-start", std::string(41, 'a'), "firebase_x", "google_y",
                                  "ga_z", "session_start", "error"}) {
        analytics.LogEvent(name, "p", "v");
    }
    analytics.LogEvent(std::string(40, 'a'), "p", "v");
    const auto records = Records();
    // Nine bad names give two records each, the dropped event and its firebase_error, and the
    // valid name gives one: 9 * 2 + 1 = 19.
    ASSERT_EQ(records.size(), 19u);
    // Steps over the pairs: the dropped event is at an even index and its error right behind it,
    // carrying the offending name as its value. Index 18 is the accepted event.
    for (std::size_t i = 0; i < 18; i += 2) {
        EXPECT_EQ(records[i]["outcome"], "dropped") << records[i];
        EXPECT_EQ(records[i + 1]["args"]["name"], "firebase_error");
        EXPECT_EQ(records[i + 1]["args"]["parameters"]["firebase_error"], 2);
        EXPECT_EQ(records[i + 1]["args"]["parameters"]["firebase_error_value"], records[i]["args"]["name"]);
    }
    EXPECT_EQ(records[18]["outcome"], "accepted");
}

TEST_F(FirebaseAnalyticsTest, ParameterViolationsAreMendedAsTheServiceDocuments) {
    const std::string longText(101, 'x');
    // Declared before tooMany and cases, so the names stay alive for as long as the parameters
    // that are built from them.
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i)
        names.push_back("p" + std::to_string(i));
    std::vector<Parameter> tooMany;
    for (const auto& name : names)
        tooMany.push_back({name, std::int64_t{1}});

    struct Case {
        std::vector<Parameter> given;
        int code;
        std::vector<std::string> kept;
    };
    // Code 3 is for bad or reserved names, 4 for values that are too long and 5 for too many
    // parameters. The long text has 101 characters and is removed, while "exact" has 100 and is
    // kept; of the 30 parameters the first 25 stay.
    const std::vector<Case> cases{
        {{{"ok", "a"}, {"bad name", "b"}, {"ga_x", "c"}}, 3, {"ok"}},
        {{{"ok", "a"}, {"long", longText}, {"exact", std::string_view(longText).substr(1)}},
         4,
         {"ok", "exact"}},
        {tooMany, 5, std::vector<std::string>(names.begin(), names.begin() + 25)},
    };
    for (const Case& c : cases)
        analytics.LogEvent("Event", c.given);
    const auto records = Records();
    ASSERT_EQ(records.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& stored = records[i]["args"]["parameters"];
        EXPECT_EQ(records[i]["outcome"], "changed");
        EXPECT_EQ(stored["firebase_error"], cases[i].code);
        for (const auto& kept : cases[i].kept)
            EXPECT_TRUE(stored.contains(kept)) << kept;
        // Codes 3 and 4 add firebase_error and firebase_error_value, code 5 only the first. The
        // third event thus holds 25 + 1 = 26 entries, so the error does not count towards the
        // limit of 25.
        const std::size_t errorEntries = cases[i].code == 5 ? 1 : 2;
        EXPECT_EQ(stored.size(), cases[i].kept.size() + errorEntries) << stored;
    }
    // Two parameters are at fault in this event, "bad name" and "ga_x", and the first of them is
    // the one reported.
    EXPECT_EQ(records[0]["args"]["parameters"]["firebase_error_value"], "bad name");
    EXPECT_EQ(records[1]["args"]["parameters"]["firebase_error_value"], "long");
}

TEST_F(FirebaseAnalyticsTest, UserPropertiesBreakingTheLimitsAreIgnoredWithFirebaseError6Or7) {
    analytics.SetUserProperty("ConfigVersion", "0.2");
    analytics.SetUserProperty(std::string(25, 'a'), "v");
    analytics.SetUserProperty("user_id", "v");
    analytics.SetUserProperty("UDID", std::string(37, 'v'));
    analytics.SetUserProperty("UDID", std::string(36, 'v'));
    const auto records = Records();
    // Two accepted calls give one record each and three ignored calls give two, so 2 + 3 * 2 = 8.
    // Code 6 marks a bad or reserved property name and 7 a value that is too long: 37 characters
    // are ignored, 36 accepted.
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(records[0]["outcome"], "accepted");
    EXPECT_EQ(records[1]["outcome"], "ignored");
    EXPECT_EQ(records[2]["args"]["parameters"]["firebase_error"], 6);
    EXPECT_EQ(records[4]["args"]["parameters"]["firebase_error"], 6);
    EXPECT_EQ(records[6]["args"]["parameters"]["firebase_error"], 7);
    EXPECT_EQ(records[7]["outcome"], "accepted");
}

}  // namespace
