/*
 * Checks that settings written to disk come back equal, and that a path which cannot be read or
 * written yields an error text. The writer returns an empty string on success, and the reader
 * hands back either data or an error. Both tests work in a temporary folder of their own.
 */
#include "crosspromo/settingsfile/KivSettingsFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "crosspromo/nrbf/NrbfFormat.h"
#include "tests/crosspromo/KivTestData.h"
#include "tests/support/TempDirectory.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

TEST(KivSettingsFile, WritesInPlaceAndReadsBack) {
    testing_support::TempDirectory folder;
    const fs::path file = folder.path() / kSettingsFileName;
    KIV_Data data;
    data.creativeGroup.appNames_GP = {"TinyFarm"};
    ASSERT_EQ(WriteSettingsFile(file, data), "");
    data.creativeGroup.appNames_GP.push_back("RoadRush");
    ASSERT_EQ(WriteSettingsFile(file, data), "") << "an existing file is replaced";
    const SettingsFileRead read = ReadSettingsFile(file);
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_EQ(*read.data, data);
    // Counts the folder's entries after the second write: one means that only the settings file
    // itself is there.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "no temporary file is left";
}

TEST(KivSettingsFile, MissingUnwritableAndOversizedFilesAreReportedNotRead) {
    testing_support::TempDirectory folder;
    EXPECT_NE(ReadSettingsFile(folder.path() / "none.kiv").error.find("no file"), std::string::npos);
    EXPECT_NE(WriteSettingsFile(folder.path() / "no-folder" / "a.kiv", KIV_Data{}), "");
    // A failed write must not create the missing parent folder as a side effect.
    EXPECT_FALSE(fs::exists(folder.path() / "no-folder"));

    // A valid file followed by padding that makes it larger than any settings file.
    const fs::path big = folder.path() / "big.kiv";
    {
        std::ofstream out(big, std::ios::binary);
        const auto fixture = test::ReadBytes(test::TestData("basic.kiv"));
        out.write(reinterpret_cast<const char*>(fixture.data()),
                  static_cast<std::streamsize>(fixture.size()));
        // Putting one byte at offset kMaxFileBytes makes the file one byte longer than that limit.
        out.seekp(static_cast<std::streamoff>(nrbf::kMaxFileBytes));
        out.put('\0');
    }
    const SettingsFileRead read = ReadSettingsFile(big);
    EXPECT_FALSE(read.data);
    EXPECT_NE(read.error.find("larger"), std::string::npos) << read.error;
}

}  // namespace
}  // namespace kiv
