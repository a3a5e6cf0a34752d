/*
 * Checks how ReadRecordJson turns JSON text into the promotion records. A read that works returns
 * a filled record, while a refused one leaves the record empty and describes the problem in the
 * error text. The accepting cases show what happens to absent and unknown keys at several depths.
 * The refusing cases come from one table and go through KIV_Data, whose nesting gives the dotted
 * and indexed key paths that the messages must contain.
 */
#include "crosspromo/records/RecordJson.h"

#include <gtest/gtest.h>

#include "crosspromo/records/KIV_Data.h"

namespace kiv {
namespace {

TEST(RecordJson, ReadsKnownKeysIgnoresUnknownAndKeepsMissingAtInitialValues) {
    // The unknown keys hold an array and an object, so the reader has to step over nested values
    // as well as plain ones.
    const auto settings = ReadRecordJson<RemoteSettings_KIV>(
        R"({"admobGPBanner": "gp-ban", "creativeGroup": "Group_A", "notAField": [1, 2], "extra": {"a": 1}})");
    // The checks below dereference the record, so an empty one must end the test here, with the
    // reader's message printed.
    ASSERT_TRUE(settings.record) << settings.error;
    RemoteSettings_KIV expected;
    expected.admobGPBanner = "gp-ban";
    expected.creativeGroup = "Group_A";
    EXPECT_EQ(*settings.record, expected);
    EXPECT_EQ(settings.record->moreGamesGroup, "");

    const auto apps = ReadRecordJson<AppsList>(
        R"({"gameList": [{"name": "TinyFarm", "quantityVideo": 2, "rating": 5}, {"appTitle": "Brick Fall"}]})");
    ASSERT_TRUE(apps.record) << apps.error;
    ASSERT_EQ(apps.record->gameList.size(), 2u);
    // The title comes first and the name second, so an entry with only a name starts with an empty
    // value. The second entry has no quantityVideo and stays at 0.
    EXPECT_EQ(apps.record->gameList[0], (AppData_Struct{"", "TinyFarm", "", "", 2}));
    EXPECT_EQ(apps.record->gameList[1], (AppData_Struct{"Brick Fall", "", "", "", 0}));

    const auto group = ReadRecordJson<CreativeGroup>(R"({"appNames_IOS": ["RoadRush"]})");
    ASSERT_TRUE(group.record) << group.error;
    EXPECT_TRUE(group.record->appNames_GP.empty());
    EXPECT_EQ(group.record->appNames_IOS, std::vector<std::string>{"RoadRush"});

    const auto data = ReadRecordJson<KIV_Data>(R"({"moreGamesGroup": {"appNames_GP": ["A", "B"]}})");
    ASSERT_TRUE(data.record) << data.error;
    EXPECT_EQ(data.record->moreGamesGroup.appNames_GP, (std::vector<std::string>{"A", "B"}));
    // A nested record whose key is absent equals a newly made one.
    EXPECT_EQ(data.record->remoteSettings_KIV, RemoteSettings_KIV{});
}

struct BadJsonCase {
    const char* what;
    const char* text;
    const char* keyInError;  // the key the message must name
};

class RecordJsonRefuses : public testing::TestWithParam<BadJsonCase> {};

TEST_P(RecordJsonRefuses, WrongTypesNamingTheKey) {
    const BadJsonCase& bad = GetParam();
    const auto data = ReadRecordJson<KIV_Data>(bad.text);
    EXPECT_FALSE(data.record) << bad.what;
    // The key is looked up as part of the message, so the wording around it may change freely. For
    // text that is not JSON there is no key, and the row looks for the word "line" instead.
    EXPECT_NE(data.error.find(bad.keyInError), std::string::npos) << bad.what << ": " << data.error;
}

// Positions in the expected paths count from 0: in [{}, {"quantityVideo": "3"}] the bad value sits
// in gameList[1], and the empty object before it is accepted. 4294967296 is 2 to the power 32,
// which would become 0 if it were simply cut to 32 bits, so it has to be refused before any
// narrowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordJsonRefuses,
    testing::Values(
        BadJsonCase{"number for a string", R"({"remoteSettings_KIV": {"admobGPNative": 5}})",
                    "remoteSettings_KIV.admobGPNative"},
        BadJsonCase{"string for an integer", R"({"appsList": {"gameList": [{}, {"quantityVideo": "3"}]}})",
                    "appsList.gameList[1].quantityVideo"},
        BadJsonCase{"fraction for an integer", R"({"appsList": {"gameList": [{"quantityVideo": 1.5}]}})",
                    "appsList.gameList[0].quantityVideo"},
        BadJsonCase{"integer beyond 32 bits",
                    R"({"appsList": {"gameList": [{"quantityVideo": 4294967296}]}})", "quantityVideo"},
        BadJsonCase{"object for a list", R"({"creativeGroup": {"appNames_GP": {"a": "b"}}})",
                    "creativeGroup.appNames_GP"},
        BadJsonCase{"number in a string list", R"({"moreGamesGroup": {"appNames_IOS": ["A", 2]}})",
                    "moreGamesGroup.appNames_IOS[1]"},
        BadJsonCase{"array for a record", R"({"appsList": []})", "appsList"},
        BadJsonCase{"null for a string", R"({"remoteSettings_KIV": {"vornaAdsGP": null}})",
                    "remoteSettings_KIV.vornaAdsGP"},
        BadJsonCase{"not JSON at all", R"({"remoteSettings_KIV": )", "line"}));

// Valid JSON of the wrong kind and the empty text both give no record. A top-level null is refused
// too and does not count as a record with initial values.
TEST(RecordJson, TopLevelThatIsNotAnObjectIsRefused) {
    for (const char* text : {"[]", "\"text\"", "3", "null", ""}) {
        EXPECT_FALSE(ReadRecordJson<RemoteSettings_KIV>(text).record) << text;
        EXPECT_FALSE(ReadRecordJson<CreativeGroup>(text).record) << text;
        EXPECT_FALSE(ReadRecordJson<AppsList>(text).record) << text;
    }
}

}  // namespace
}  // namespace kiv
