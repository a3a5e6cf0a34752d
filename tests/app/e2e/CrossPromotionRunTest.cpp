#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/e2e/LockupProcess.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/net/LoopbackServer.h"

namespace {

using testing_support::RunLockup;

std::string Stored(const std::filesystem::path& data, const std::string& key) {
    const auto got = RunLockup({"prefs", "get", key, "--data-dir", data.string()});
    if (got.exitCode != 0) return "<absent>";
    return nlohmann::json::parse(got.out)[key]["value"];
}

// A fresh run reads the catalogue shipped with the game, keeps it in the data folder and copies its ad-unit
// ids into the store, all offline.
TEST(CrossPromotionRunTest, AFreshRunKeepsTheShippedCatalogueAndItsAdUnits) {
    testing_support::TempDirectory data;
    ASSERT_EQ(RunLockup({"--headless", "--seconds", "10", "--seed", "2", "--data-dir", data.path().string()})
                  .exitCode,
              0);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "KIV_SettingsFile.kiv"));
    EXPECT_EQ(Stored(data.path(), "AndriodAppId"), "ca-app-pub-3940256099942544~3347511713");
    EXPECT_EQ(Stored(data.path(), "IosRewarded"), "ca-app-pub-3940256099942544/1712485313");
    EXPECT_EQ(Stored(data.path(), "KIV_Version"), "2.0.4");
    // The welcome screen's native tile showed an app of the catalogue, and reported it to AppsFlyer.
    std::ifstream appsFlyer(data.path() / "outbox" / "appsflyer.jsonl");
    bool nativeImpression = false;
    for (std::string line; std::getline(appsFlyer, line);) {
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        nativeImpression =
            nativeImpression || (record.value("call", "") == "recordCrossPromoteImpression" &&
                                 record["args"].value("campaign", "").starts_with("VideoNative"));
    }
    EXPECT_TRUE(nativeImpression);
}

// --content-url takes the place of the shipped tree: a server that is not there leaves no file behind.
TEST(CrossPromotionRunTest, TheContentUrlPointsTheRunElsewhere) {
    std::string unreachable;
    {
        testing_support::LoopbackServer gone;
        gone.Start();
        unreachable = gone.Url("/KIV/");
    }
    testing_support::TempDirectory data;
    ASSERT_EQ(RunLockup({"--headless", "--seconds", "3", "--content-url", unreachable, "--data-dir",
                         data.path().string()})
                  .exitCode,
              0);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "KIV_SettingsFile.kiv"));
    EXPECT_EQ(Stored(data.path(), "AndriodAppId"), "<absent>");
    EXPECT_NE(RunLockup({"--headless", "--content-url", "ftp://example.com/KIV/"}).exitCode, 0);
}

}  // namespace
