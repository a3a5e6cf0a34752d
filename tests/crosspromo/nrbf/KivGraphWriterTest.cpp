/*
 * Checks WriteKivGraph mostly by reading its output back. The fixture's graph must come out as the
 * very bytes .NET wrote, and graphs made from JSON or from the service's record must survive a
 * write and a read. As the writer accepts graphs with keys left out, the expected result there is
 * the form NormaliseKivGraph gives. JSON of the wrong shape must yield no bytes and an error that
 * names the offending key.
 */
#include "crosspromo/nrbf/KivGraphWriter.h"

#include <gtest/gtest.h>

#include "crosspromo/nrbf/KivGraphForm.h"
#include "crosspromo/nrbf/KivGraphReader.h"
#include "tests/crosspromo/KivTestData.h"

namespace kiv::nrbf {
namespace {

using nlohmann::ordered_json;

TEST(KivGraphWriter, WritesTheFixturesRecordByteForByte) {
    const std::vector<std::uint8_t> fixture = test::ReadBytes(test::TestData("basic.kiv"));
    const GraphReadResult read = ReadKivGraph(fixture);
    ASSERT_TRUE(read.graph) << read.error;
    const GraphWriteResult written = WriteKivGraph(*read.graph);
    ASSERT_TRUE(written.error.empty()) << written.error;
    // Must come before the comparison: std::mismatch is given no end for the fixture and would run
    // past it if the written bytes were longer.
    ASSERT_EQ(written.bytes.size(), fixture.size());
    const auto mismatch = std::mismatch(written.bytes.begin(), written.bytes.end(), fixture.begin());
    EXPECT_TRUE(mismatch.first == written.bytes.end())
        << "first difference at byte " << (mismatch.first - written.bytes.begin());
}

// What a reader must get back from the writer: nulls in every place that can hold one, empty lists, a
// string shared between lists, a run of more than 255 nulls, a catalogue past one doubling of its list,
// text that needs a two-byte length and text that is not ASCII.
ordered_json AwkwardGraph() {
    // Entries leave out keys on purpose, so defaults have to be filled in. Five games matter
    // because a .NET list grows from 4 slots to 8. The quantities include a negative number and
    // the largest int32.
    ordered_json graph = ordered_json::parse(R"({
        "remoteSettings_KIV": {"vornaAdsIOS": null, "admobGPNative": "Ünïcødé ✓", "creativeGroup": "G"},
        "appsList": {"gameList": [
            {"appTitle": null, "name": "A", "bundleID": "a", "appStoreID": "1", "quantityVideo": -3},
            {"name": "B", "quantityVideo": 2147483647}, {"name": "C"}, {"name": "D"}, {"name": "G"}]},
        "creativeGroup": {"appNames_GP": ["A", null, "A", "G"], "appNames_IOS": []},
        "moreGamesGroup": null})");
    // Lengths up to 127 fit one byte. 300 is 2 * 128 + 44, stored as 0xac 0x02.
    std::string longText(300, 'x');
    graph["remoteSettings_KIV"]["admobIOSBanner"] = longText;
    ordered_json names = ordered_json::array({"first"});
    // A short run of nulls has a one-byte count, which ends at 255; 300 needs the record with a
    // four-byte count. The strings on both sides show whether the run is counted exactly.
    for (int i = 0; i < 300; ++i)
        names.push_back(nullptr);
    names.push_back("last");
    // Takes the place of the empty list parsed above; the last graph of the next test has empty
    // lists too.
    graph["creativeGroup"]["appNames_IOS"] = names;
    return graph;
}

TEST(KivGraphWriter, WrittenFilesReadBackAsTheSameRecord) {
    for (const ordered_json& graph :
         {AwkwardGraph(), ordered_json::object(), ordered_json::parse(R"({"appsList": null, "creativeGroup":
             {"appNames_GP": null, "appNames_IOS": []}, "moreGamesGroup": {"appNames_GP": []}})")}) {
        // The reader returns the full form, so the result is compared with the normalised graph,
        // while the writer gets the graph as it is, gaps included.
        const GraphForm expected = NormaliseKivGraph(graph);
        ASSERT_TRUE(expected.graph) << expected.error;
        const GraphWriteResult written = WriteKivGraph(graph);
        ASSERT_TRUE(written.error.empty()) << written.error;
        const GraphReadResult read = ReadKivGraph(written.bytes);
        ASSERT_TRUE(read.graph) << read.error << "\n" << graph.dump();
        EXPECT_EQ(*read.graph, *expected.graph);
    }
}

TEST(KivGraphWriter, TheServicesRecordRoundTrips) {
    KIV_Data data;
    data.remoteSettings_KIV.creativeGroup = "Group_A";
    // The second entry is a default one, to show that an entry with nothing set is kept and not
    // dropped.
    data.appsList.gameList = {{"Brick Fall", "BrickFall", "com.studio.brickfall", "1234567890", 3}, {}};
    // The repeated name and the empty one must both keep their places in the list.
    data.moreGamesGroup.appNames_GP = {"BrickFall", "", "BrickFall"};
    const GraphWriteResult written = WriteKivGraph(ToKivGraph(data));
    ASSERT_TRUE(written.error.empty()) << written.error;
    const GraphReadResult read = ReadKivGraph(written.bytes);
    ASSERT_TRUE(read.graph) << read.error;
    EXPECT_EQ(FromKivGraph(*read.graph), data);
}

// 2147483648 is one more than an int32 holds, while AwkwardGraph shows that 2147483647 is taken.
// Null is refused for a quantity and for a game entry, though a string, a list or a group may be
// null.
TEST(KivGraphWriter, RefusesJsonOfTheWrongShapeNamingTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "the record"},
        {R"({"remoteSettings_KIV": {"vornaAdsGP": 3}})", "remoteSettings_KIV.vornaAdsGP"},
        {R"({"appsList": {"gameList": [null]}})", "appsList.gameList[0]"},
        {R"({"appsList": {"gameList": [{"quantityVideo": 2147483648}]}})",
         "appsList.gameList[0].quantityVideo"},
        {R"({"appsList": {"gameList": [{"quantityVideo": null}]}})", "appsList.gameList[0].quantityVideo"},
        {R"({"appsList": {"gameList": [{"quantityVideo": 2.5}]}})", "appsList.gameList[0].quantityVideo"},
        {R"({"creativeGroup": {"appNames_GP": "A"}})", "creativeGroup.appNames_GP"},
        {R"({"moreGamesGroup": {"appNames_IOS": [true]}})", "moreGamesGroup.appNames_IOS[0]"},
        {R"({"creativeGroup": 5})", "creativeGroup"},
    };
    for (const auto& [text, key] : cases) {
        const GraphWriteResult written = WriteKivGraph(ordered_json::parse(text));
        // A refusal leaves no partial output that a caller could save by mistake.
        EXPECT_TRUE(written.bytes.empty()) << text;
        // The key is a full path with its index, such as `appsList.gameList[0]`, so the faulty
        // element can be found in a long list.
        EXPECT_NE(written.error.find(key), std::string::npos) << text << ": " << written.error;
    }
}

// The JSON parser turns 3.0 into a floating-point number, so the type alone cannot decide. What
// counts is whether the value is whole: 3.0 is taken as 3, and 2.5 is refused in the test above.
TEST(KivGraphWriter, TakesAWholeNumberWrittenWithAFraction) {
    const GraphForm form =
        NormaliseKivGraph(ordered_json::parse(R"({"appsList": {"gameList": [{"quantityVideo": 3.0}]}})"));
    ASSERT_TRUE(form.graph) << form.error;
    EXPECT_EQ((*form.graph)["appsList"]["gameList"][0]["quantityVideo"], 3);
}

}  // namespace
}  // namespace kiv::nrbf
