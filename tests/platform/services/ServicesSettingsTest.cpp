/*
 * Covers loading the settings from two files and reading them by dotted path. The tests write the
 * shipped and the overriding file into one temporary folder, or build the settings straight from
 * JSON, then check the values together with the warnings that reached a real logger.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/log/Logger.h"
#include "platform/services/ServicesSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace {

using platform::ServicesSettings;

class ServicesSettingsTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder.path() / name) << text;
    }
    ServicesSettings Load() {
        // The two names differ only in the capital S: the first is the shipped file, the second
        // the one that overrides it.
        return ServicesSettings::Load(folder.path() / "Services.json", folder.path() / "services.json", log);
    }
    // Gives the warnings logged since m_Seen and skips other levels, so a test that loads
    // repeatedly can look at its latest load alone.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (std::size_t i = m_Seen; i < logs->Lines().size(); ++i) {
            const auto& line = logs->Lines()[i];
            if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
        }
        return warnings;
    }

    testing_support::TempDirectory folder;
    engine::Logger log;
    // Declared after the logger it listens to, so it is also destroyed before it.
    std::unique_ptr<testing_support::LogCapture> logs = std::make_unique<testing_support::LogCapture>(log);
    std::size_t m_Seen = 0;
};

TEST_F(ServicesSettingsTest, TheDataDirectoryFileOverridesKeyByKey) {
    Write(
        "Services.json",
        R"({"review": {"delay_seconds": 0.3, "request_error": ""}, "firebase": {"dependency_status": "Available"}})");
    Write("services.json", R"({"review": {"request_error": "offline"}})");
    const ServicesSettings settings = Load();
    // The fallbacks "x" and 9 differ from the expected values, so a lookup that misses cannot
    // pass.
    EXPECT_EQ(settings.String("review.request_error", "x"), "offline");
    EXPECT_DOUBLE_EQ(settings.Number("review.delay_seconds", 9), 0.3);
    EXPECT_EQ(settings.String("firebase.dependency_status", "x"), "Available");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ServicesSettingsTest, MissingOrMalformedFilesWarnByNameAndKeepTheDefaults) {
    struct Case {
        const char* shipped;  // nullptr: no file
        const char* override;
        const char* warnedFile;
    };
    // The first three rows spoil the shipped file: absent, not JSON, and JSON that is not an
    // object. The fourth has a good shipped file and a broken override. A missing override is
    // normal and adds no warning.
    for (const Case& c :
         {Case{nullptr, nullptr, "Services.json"}, Case{"{not json", nullptr, "Services.json"},
          Case{"[1, 2]", nullptr, "Services.json"},
          Case{R"({"review": {"delay_seconds": 2}})", "{oops", "services.json"}}) {
        // Clears what the previous row wrote; removing a file that does not exist is not an error.
        std::filesystem::remove(folder.path() / "Services.json");
        std::filesystem::remove(folder.path() / "services.json");
        if (c.shipped != nullptr) Write("Services.json", c.shipped);
        if (c.override != nullptr) Write("services.json", c.override);
        m_Seen = logs->Lines().size();
        const ServicesSettings settings = Load();
        const auto warnings = Warnings();
        ASSERT_EQ(warnings.size(), 1u) << c.warnedFile;
        EXPECT_NE(warnings[0].find(c.warnedFile), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("default"), std::string::npos) << warnings[0];
        // Only the last row has both files, and its shipped 2 survives the broken override. The
        // others get the fallback 0.3.
        EXPECT_DOUBLE_EQ(settings.Number("review.delay_seconds", 0.3), c.shipped && c.override ? 2.0 : 0.3);
    }
}

TEST_F(ServicesSettingsTest, AMistypedValueGivesTheFallbackWithAWarning) {
    const ServicesSettings settings(
        nlohmann::json::parse(R"({"a": {"n": "five", "b": 1, "s": 3, "i": 2.5}})"), &log);
    EXPECT_DOUBLE_EQ(settings.Number("a.n", 5), 5);
    EXPECT_TRUE(settings.Bool("a.b", true));
    EXPECT_EQ(settings.String("a.s", "t"), "t");
    EXPECT_EQ(settings.Integer("a.i", 7), 7);
    EXPECT_EQ(settings.Integer("a.missing", 7), 7);
    // One warning for each of the four mistyped values, and none for the missing key. Note that
    // 2.5 is refused as an integer, not cut to 2.
    EXPECT_EQ(Warnings().size(), 4u);
}

}  // namespace
