/*
 * Checks the start-up of the service, which fetches four files one after another and becomes
 * initialized after the last. The remote settings name the two groups to fetch, so each step
 * depends on what came before, and a failure ends the chain at once. The tests compare the
 * server's list of requests with the expected order and read the outcome from isInitializing,
 * isInitialized and error_. On success the data is also kept in a local file; a start-up that
 * fails leaves none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "crosspromo/service/KIV_Settings.h"
#include "tests/crosspromo/support/CrossPromotionWorld.h"

namespace {

using testing_support::CrossPromotionWorld;
using Fault = testing_support::LoopbackContentServer::Fault;

// The order matters, because the tests pick files by position: 0 is the remote settings, 1 and 2
// are the groups they name, and 3 is the app list.
const std::vector<std::string> kChain = {"RemoteSettings/Lockup.txt", "CreativeGroup/Group_A.txt",
                                         "CreativeGroup/MoreGames_A.txt", "AppsData/AppsList.txt"};

// Level and text must match in the same line, and the text must match as a whole, so a longer
// message or a mere warning does not count.
bool HasErrorLine(const testing_support::LogCapture& logs, const std::string& text) {
    for (const auto& line : logs.Lines()) {
        if (line.level == engine::LogLevel::Error && line.text == text) return true;
    }
    return false;
}

TEST(StartupChainTest, TheFourFilesComeInOrderAndTheLocalFileHoldsThem) {
    CrossPromotionWorld promo;
    kiv::KIV_Settings& service = promo.AddService();
    EXPECT_FALSE(service.isInitialized);
    ASSERT_TRUE(promo.StartupEnds(service));

    // This is a text with three values in these tests: none before the outcome is known, true
    // after a complete chain and false after a failed one.
    EXPECT_EQ(service.isInitializing, "true");
    EXPECT_TRUE(service.isInitialized);
    EXPECT_TRUE(service.CanAdsShow());
    // On success error_ is not empty but holds the label of the last file.
    EXPECT_EQ(service.error_, "AppsList");
    EXPECT_EQ(promo.server.Requested(), kChain);
    // The own game leaves both lists; the first app of the creative group is the new game.
    EXPECT_EQ(service.targeted_Apps, (std::vector<std::string>{"BrickFall", "TinyFarm", "RoadRush"}));
    EXPECT_EQ(service.moreGames_Apps, (std::vector<std::string>{"TinyFarm", "RoadRush", "BrickFall"}));
    EXPECT_EQ(service.newGame, "BrickFall");

    ASSERT_TRUE(std::filesystem::exists(promo.world.dataDirectory() / "KIV_SettingsFile.kiv"));
    ASSERT_TRUE(service.file_Data_Loaded.has_value());
    const kiv::KIV_Data& stored = *service.file_Data_Loaded;
    EXPECT_EQ(stored.remoteSettings_KIV.admobGPAppID, "ca-app-pub-3940256099942544~3347511713");
    EXPECT_EQ(stored.remoteSettings_KIV.moreGamesGroup, "MoreGames_A");
    ASSERT_EQ(stored.appsList.gameList.size(), 4u);
    EXPECT_EQ(stored.appsList.gameList[1].appTitle, "Brick Fall");
    EXPECT_EQ(stored.appsList.gameList[1].quantityVideo, 2);
    EXPECT_EQ(stored.moreGamesGroup.appNames_GP.front(), "TinyFarm");
    EXPECT_EQ(service.GetData_KIV().has_value(), true);
    EXPECT_EQ(service.GetRemoteSettings()->creativeGroup, "Group_A");
}

// Every fault stops the chain where it happens, with the failure's text, and leaves no local file.
TEST(StartupChainTest, AFaultStopsTheChainThereWithItsText) {
    struct Case {
        std::string path;
        std::optional<Fault> fault;
        std::string body;  // served when there is no fault
        std::string text;  // the error, or its beginning when `exact` is false
        bool exact;
    };
    // A failed download reads as a fixed beginning, the label of the file and the reason, with
    // nothing between the last two: CreativeGroup and HTTP status 500 become CreativeGroupHTTP
    // status 500. A file that arrives but cannot be read gives the label followed by the parse
    // message. Rows with exact set to false end in transport text that the table does not fix.
    const std::vector<Case> cases = {
        {kChain[0], Fault::NotFound, "", "Could not download file: AppRemoteSettingsHTTP status 404", true},
        {kChain[1], Fault::ServerError, "", "Could not download file: CreativeGroupHTTP status 500", true},
        {kChain[2], Fault::Slow, "", "Could not download file: CreativeMoreGames", false},
        {kChain[3], Fault::CutShort, "", "Could not download file: AppsList", false},
        {kChain[3], Fault::Oversized, "", "Could not download file: AppsList", false},
        {kChain[0], std::nullopt, "{\"creativeGroup\": ", "AppRemoteSettingsCould not parse config file",
         true},
        {kChain[1], std::nullopt, R"({"appNames_GP": "BrickFall"})",
         "CreativeGroupCould not parse config file", true},
        {kChain[2], std::nullopt, R"(["TinyFarm"])", "CreativeMoreGamesCould not parse config file", true},
        {kChain[3], std::nullopt, R"({"gameList": [{"name": "X", "quantityVideo": "two"}]})",
         "AppsListCould not parse config file", true},
    };
    for (const Case& c : cases) {
        CrossPromotionWorld promo;
        if (c.fault) {
            promo.server.Inject(c.path, *c.fault);
        } else {
            promo.server.Serve(c.path, c.body);
        }
        kiv::KIV_Settings& service = promo.AddService();
        ASSERT_TRUE(promo.StartupEnds(service)) << c.path;

        EXPECT_EQ(service.isInitializing, "false") << c.text;
        EXPECT_FALSE(service.isInitialized) << c.text;
        if (c.exact) {
            EXPECT_EQ(service.error_, c.text);
        } else {
            EXPECT_TRUE(service.error_.starts_with(c.text)) << service.error_;
            // An equal length would mean that the message stops at the label and gives no reason.
            EXPECT_GT(service.error_.size(), c.text.size()) << "the transport's text follows the label";
        }
        EXPECT_TRUE(HasErrorLine(promo.world.logs(), service.error_)) << c.text;
        const std::vector<std::string> requested = promo.server.Requested();
        // Calling back() on an empty list is undefined, so the test has to stop here if nothing
        // was requested.
        ASSERT_FALSE(requested.empty());
        EXPECT_EQ(requested.back(), c.path) << "nothing is fetched after the failing file";
        EXPECT_FALSE(std::filesystem::exists(promo.world.dataDirectory() / "KIV_SettingsFile.kiv")) << c.text;
        EXPECT_FALSE(service.GetData_KIV().has_value());
    }
}

TEST(StartupChainTest, ARefusedConnectionFailsTheFirstFile) {
    CrossPromotionWorld promo;
    std::string closedPort;
    {
        // The server is started to obtain a port and then destroyed at the end of the block, which
        // leaves an address where nothing listens. The address has to be copied out before that.
        testing_support::LoopbackServer gone;
        gone.Start();
        closedPort = gone.Url("/KIV/");
    }
    // The address is set before the service is added, so the first request already goes to the
    // closed port.
    promo.settings().domainURL = closedPort;
    kiv::KIV_Settings& service = promo.AddService();
    ASSERT_TRUE(promo.StartupEnds(service));
    EXPECT_EQ(service.isInitializing, "false");
    EXPECT_TRUE(service.error_.starts_with("Could not download file: AppRemoteSettings")) << service.error_;
    EXPECT_GT(service.error_.size(), std::string("Could not download file: AppRemoteSettings").size());
}

// Keys the service does not know are skipped; a missing group name asks for the file of the empty name.
TEST(StartupChainTest, ExtraKeysParseAndAMissingGroupNameAsksForTheEmptyName) {
    CrossPromotionWorld promo;
    // moreGamesGroup is absent and stays empty, so the third request asks for CreativeGroup/.txt.
    // The server has no such file, and the chain ends there with status 404, before the app list.
    promo.server.Serve(kChain[0],
                       R"({"creativeGroup": "Group_A", "newKey": [1, {"x": 2}], "admobGPBanner": "b"})");
    kiv::KIV_Settings& service = promo.AddService();
    ASSERT_TRUE(promo.StartupEnds(service));
    // The settings read before the failure can still be inspected here, although the start-up as a
    // whole has failed.
    EXPECT_EQ(service.kIV_Data_.remoteSettings_KIV.admobGPBanner, "b");
    EXPECT_EQ(service.kIV_Data_.remoteSettings_KIV.admobGPAppID, "")
        << "a missing key keeps its initial value";
    EXPECT_EQ(promo.server.Requested(),
              (std::vector<std::string>{kChain[0], kChain[1], "CreativeGroup/.txt"}));
    EXPECT_EQ(service.error_, "Could not download file: CreativeMoreGamesHTTP status 404");
}

TEST(StartupChainTest, TheGameNameChoosesTheRemoteSettingsFile) {
    struct Case {
        std::string gameName;
        std::vector<std::string> requested;
        std::string error;
    };
    // My Game gets as far as a request, with its space turned into an underscore. The empty name
    // and ../secret end with an error before anything is sent, so their request lists are empty.
    const std::vector<Case> cases = {
        {"My Game",
         {"RemoteSettings/My_Game.txt"},
         "Could not download file: AppRemoteSettingsHTTP status 404"},
        {"", {}, "Game Name Is missing"},
        // A name that would leave the folder is never requested.
        {"../secret",
         {},
         "Could not download file: AppRemoteSettingsa name in the catalogue would leave its folder"},
    };
    for (const Case& c : cases) {
        CrossPromotionWorld promo;
        promo.settings().gameName = c.gameName;
        kiv::KIV_Settings& service = promo.AddService();
        promo.world.StepSeconds(0.2);
        // The result is not checked on purpose to match each row: if the state stays at none, the
        // wait simply ends after a second and the checks below still apply.
        promo.world.StepUntil([&] { return service.isInitializing != "none"; }, std::chrono::seconds(1));
        EXPECT_EQ(promo.server.Requested(), c.requested) << c.gameName;
        EXPECT_TRUE(HasErrorLine(promo.world.logs(), c.error)) << c.gameName;
        EXPECT_FALSE(service.isInitialized);
    }
}

// A group name from the server is one path segment: it can neither climb out of the tree nor add a query.
TEST(StartupChainTest, GroupNamesStayInsideTheirFolder) {
    struct Case {
        std::string group;
        std::vector<std::string> requested;
    };
    // The first name contains slashes and is refused once the remote settings have arrived, so
    // that file is the one request made. The second is allowed: its question mark is expected
    // inside the path, where an unescaped one would have begun a query and cut the path short.
    const std::vector<Case> cases = {
        {"../../RemoteSettings/Lockup", {kChain[0]}},
        {"Group A?x=1", {kChain[0], "CreativeGroup/Group A?x=1.txt"}},
    };
    for (const Case& c : cases) {
        CrossPromotionWorld promo;
        // The name is pasted into the JSON text as it is, so a case must not contain a quote or a
        // backslash.
        promo.server.Serve(kChain[0], R"({"creativeGroup": ")" + c.group + R"("})");
        kiv::KIV_Settings& service = promo.AddService();
        ASSERT_TRUE(promo.StartupEnds(service));
        EXPECT_EQ(service.isInitializing, "false");
        EXPECT_EQ(promo.server.Requested(), c.requested) << c.group;
    }
}

TEST(StartupChainTest, EnablingAgainRestartsTheChain) {
    CrossPromotionWorld promo;
    kiv::KIV_Settings& service = promo.AddStartedService();
    ASSERT_TRUE(service.isInitialized);
    service.gameObject().SetActive(false);
    // The fault is set between the two runs, so the first one completes and the second fails at
    // its last file.
    promo.server.Inject(kChain[3], Fault::NotFound);
    service.gameObject().SetActive(true);
    // Checked without a step in between: enabling clears the flag during the call, so ads from the
    // earlier run are not offered meanwhile.
    EXPECT_FALSE(service.isInitialized) << "until the chain completes again";
    // The first run ended with true, so false can come just from the second one.
    ASSERT_TRUE(promo.world.StepUntil([&] { return service.isInitializing == "false"; }));
    // Four requests from the first run and four from the second: the chain starts again at the
    // remote settings, and the failing app list is counted too.
    EXPECT_EQ(promo.server.Requested().size(), 8u);
    EXPECT_FALSE(service.CanAdsShow());
}

}  // namespace
