/*
 * Checks settings objects that are loaded on demand from a JSON file named after their type. The
 * fixture runs a real engine on a temporary folder, and tests write, remove or break the file
 * before asking for the instance. A successful load is kept for that engine's run, while a failed
 * one is tried again on the next call.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "sdk/core/singleton/SingletonAsset.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace asset_test {

// Its initial values serve as the defaults that show through where the file has no entry.
struct ProbeSettings : VelmoraSDKSlim::SingletonAsset<ProbeSettings> {
    int Count = 3;
    std::string Label = "default";

    // The loader reaches the fields through this visitor, so the names given here are the JSON
    // keys.
    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("Count", Count);
        visitor("Label", Label);
    }
};

namespace {

// An engine on an assets folder of the test's own.
class SingletonAssetTest : public testing::Test {
protected:
    SingletonAssetTest() { StartEngine("assets"); }

    // Can be called again within a test to replace the engine with one on another assets folder.
    void StartEngine(const std::string& assetsFolder) {
        // The capture is attached to the engine's log, so it is released before the engine. The
        // old engine is gone before the new one is built.
        logs.reset();
        engine.reset();
        assets = folder.path() / assetsFolder;
        std::filesystem::create_directories(assets / "settings");
        engine::EngineConfig config;
        config.dataDirectory = folder.path() / "data";
        config.assetsDirectory = assets;
        engine = std::make_unique<engine::Engine>(std::move(config));
        logs = std::make_unique<testing_support::LogCapture>(engine->log());
    }

    // Follows the current assets folder, so after StartEngine the same helpers write to the new
    // one.
    std::filesystem::path ProbeFile() const { return assets / "settings" / "ProbeSettings.json"; }
    void WriteProbe(const std::string& text) const { std::ofstream(ProbeFile()) << text; }

    testing_support::TempDirectory folder;
    std::filesystem::path assets;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<testing_support::LogCapture> logs;
};

TEST_F(SingletonAssetTest, ReadsTheFileOverTheDefaultsAndKeepsItForTheRun) {
    EXPECT_EQ(ProbeSettings::AssetPath(), "settings/ProbeSettings.json");
    // Count is overwritten, Label is left out to show its default, and the unknown key must not
    // make the read fail.
    WriteProbe(R"({"Count": 7, "Unknown": true})");

    ProbeSettings* settings = ProbeSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Count, 7);
    EXPECT_EQ(settings->Label, "default");

    // With the file gone, the same pointer can only come from the instance already loaded.
    std::filesystem::remove(ProbeFile());
    EXPECT_EQ(ProbeSettings::Instance(), settings);
}

TEST_F(SingletonAssetTest, EachAssetsFolderHasItsOwnAsset) {
    WriteProbe(R"({"Count": 7})");
    ASSERT_NE(ProbeSettings::Instance(), nullptr);

    // A value of 7 after this would mean the asset of the previous engine was still in use.
    StartEngine("other-assets");
    WriteProbe(R"({"Count": 9})");
    ASSERT_NE(ProbeSettings::Instance(), nullptr);
    EXPECT_EQ(ProbeSettings::Instance()->Count, 9);
}

TEST_F(SingletonAssetTest, MissingFileGivesNullUntilItAppears) {
    EXPECT_EQ(ProbeSettings::Instance(), nullptr);
    EXPECT_TRUE(logs->Contains("'settings/ProbeSettings.json' is missing"));

    // The earlier miss is not remembered, so the file is picked up without restarting the engine.
    WriteProbe(R"({"Count": 4})");
    ASSERT_NE(ProbeSettings::Instance(), nullptr);
    EXPECT_EQ(ProbeSettings::Instance()->Count, 4);
}

TEST_F(SingletonAssetTest, UnreadableFileGivesNullAndSaysWhy) {
    // The three rows fail at different stages: broken syntax is reported by line, a wrong value
    // type by field name, and valid JSON of the wrong shape by what was expected.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{\"Count\": ", "line 1"},
        {R"({"Count": "seven"})", "Count"},
        {"[1, 2]", "expected an object"},
    };
    for (const auto& c : cases) {
        WriteProbe(c.text);
        EXPECT_EQ(ProbeSettings::Instance(), nullptr) << c.text;
        ASSERT_FALSE(logs->Lines().empty());
        // The last entry belongs to the current row, since each failed read logs again and the
        // capture keeps the earlier ones.
        const std::string& logged = logs->Lines().back().text;
        EXPECT_NE(logged.find("'settings/ProbeSettings.json' could not be read"), std::string::npos)
            << logged;
        EXPECT_NE(logged.find(c.reason), std::string::npos) << logged;
    }
}

}  // namespace
}  // namespace asset_test
