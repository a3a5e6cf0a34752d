/*
 * Checks ReadKivGraph on a file written by .NET. The first test walks a text listing of the file's
 * contents and compares each line with the graph, choosing the comparison by how the line's path
 * begins, then converts the graph to the record the service uses. The second test cuts the same
 * file at every length short of the whole and expects a refusal with a reason each time.
 */
#include "crosspromo/nrbf/KivGraphReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "crosspromo/nrbf/KivGraphForm.h"
#include "tests/crosspromo/KivTestData.h"

namespace kiv::nrbf {
namespace {

using nlohmann::ordered_json;

// Reads the quoted strings and the trailing integer of a listing line.
std::vector<std::string> QuotedValues(std::istringstream& line) {
    std::vector<std::string> values;
    std::string value;
    // Stops at the first thing that is not a quote and leaves it unread, so the caller can take a
    // trailing integer from the same stream. An empty pair of quotes gives an empty string;
    // escaped quotes are not handled.
    while (line >> std::ws && line.peek() == '"') {
        line.get();
        std::getline(line, value, '"');
        values.push_back(value);
    }
    return values;
}

// Every line of the listing checked against the graph read from the file.
TEST(KivGraphReader, ReadsTheDotNetFixtureExactly) {
    const GraphReadResult read = ReadKivGraph(test::ReadBytes(test::TestData("basic.kiv")));
    ASSERT_TRUE(read.graph) << read.error;
    // Const, so the lookups below cannot quietly add a missing key as null.
    const ordered_json& graph = *read.graph;

    std::ifstream dump(test::TestData("basic.dump"));
    std::string text;
    int checked = 0;
    while (std::getline(dump, text)) {
        std::istringstream line(text);
        std::string path;
        line >> path;
        // Either may be absent. A line without a bracket gives a list's length, and one with a
        // bracket gives a single element.
        const auto dot = path.find('.');
        const auto bracket = path.find('[');
        if (path.starts_with("remoteSettings_KIV.")) {
            const auto values = QuotedValues(line);
            ASSERT_EQ(values.size(), 1u) << text;
            EXPECT_EQ(graph["remoteSettings_KIV"][path.substr(dot + 1)], values[0]) << text;
        } else if (path.starts_with("gameList")) {
            const ordered_json& games = graph["appsList"]["gameList"];
            if (bracket == std::string::npos) {
                std::string word;
                std::size_t count = 0;
                // The word before the number is read only to get past it.
                line >> word >> count;
                EXPECT_EQ(games.size(), count) << text;
            } else {
                // The conversion stops at the closing bracket, so `gameList[2]` gives 2.
                const std::size_t index = std::stoul(path.substr(bracket + 1));
                const auto values = QuotedValues(line);
                int quantity = -1;
                line >> quantity;
                ASSERT_EQ(values.size(), 4u) << text;
                // Asserted before the lookup, because indexing a const array past its end is
                // undefined.
                ASSERT_LT(index, games.size()) << text;
                // Compares the whole object, so a missing or additional key fails as well as a
                // wrong value.
                EXPECT_EQ(games[index], (ordered_json{{"appTitle", values[0]},
                                                      {"name", values[1]},
                                                      {"bundleID", values[2]},
                                                      {"appStoreID", values[3]},
                                                      {"quantityVideo", quantity}}))
                    << text;
            }
        } else {
            const std::string group = path.substr(0, dot);
            // For `creativeGroup.appNames_GP[0]` the dot is at 13 and the bracket at 25, so 25 -
            // 13 - 1 = 11 characters give `appNames_GP`. Without a bracket the rest of the path is
            // taken.
            const std::string list =
                path.substr(dot + 1, bracket == std::string::npos ? std::string::npos : bracket - dot - 1);
            const ordered_json& names = graph[group][list];
            if (bracket == std::string::npos) {
                std::string word;
                std::size_t count = 0;
                line >> word >> count;
                EXPECT_EQ(names.size(), count) << text;
            } else {
                const std::size_t index = std::stoul(path.substr(bracket + 1));
                const auto values = QuotedValues(line);
                ASSERT_EQ(values.size(), 1u) << text;
                ASSERT_LT(index, names.size()) << text;
                EXPECT_EQ(names[index], values[0]) << text;
            }
        }
        // Reached by each kind of line, the length lines included.
        ++checked;
    }
    EXPECT_EQ(checked, 38);  // the listing's lines, so a listing that failed to open cannot pass

    // The record the service gets from it.
    const KIV_Data data = FromKivGraph(graph);
    EXPECT_EQ(data.remoteSettings_KIV.moreGamesGroup, "MoreGames_A");
    ASSERT_EQ(data.appsList.gameList.size(), 3u);
    EXPECT_EQ(data.appsList.gameList[2],
              (AppData_Struct{"", "RoadRush", "com.studio.roadrush", "3456789012", 0}));
    EXPECT_EQ(data.moreGamesGroup.appNames_IOS, std::vector<std::string>{"RoadRush"});
}

TEST(KivGraphReader, RefusesTheFixtureCutShortAtEveryByte) {
    const std::vector<std::uint8_t> fixture = test::ReadBytes(test::TestData("basic.kiv"));
    ASSERT_FALSE(fixture.empty());
    // Runs from the empty file to the file without its last byte; the full length is left out
    // because it must be accepted. The last cut removes only the end record, so a reader that
    // stopped as soon as the root was complete would fail here.
    for (std::size_t length = 0; length < fixture.size(); ++length) {
        // The span ends at the cut, so the reader is told nothing of the bytes that follow in the
        // vector.
        const GraphReadResult read = ReadKivGraph(std::span(fixture.data(), length));
        EXPECT_FALSE(read.graph) << "cut at " << length;
        EXPECT_FALSE(read.error.empty()) << "cut at " << length;
    }
}

}  // namespace
}  // namespace kiv::nrbf
