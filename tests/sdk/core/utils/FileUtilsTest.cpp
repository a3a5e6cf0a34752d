/*
 * Exercises the file helpers against real folders: deletion limited to the data folder, copying of
 * files and folders, and creation of parent folders. Each test gets a fresh world, whose data
 * folder is the permitted area, and a separate temporary directory that stands for everything
 * beyond it. Results are checked on disk as well as by return value, and refusals and failures
 * also through the world's captured log. The copy counters are static members of Utils, so they
 * have to be read before the next copy.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/utils/FileExtensions.h"
#include "sdk/core/utils/Utils.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;
using VelmoraSDKSlim::Utils;

namespace {

// The parent folders come first because an ofstream does not create them and would fail without a
// word. The temporary stream closes at the end of its statement, so the text is in the file when
// the function returns.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileUtilsTest : public testing::Test {
protected:
    testing_support::TestWorld world;
    // Initialized from world, which must therefore stay declared above it.
    const fs::path data = world.dataDirectory();
    testing_support::TempDirectory outside;
};

TEST_F(FileUtilsTest, RemovesAFileOrAFolderInsideTheDataFolder) {
    WriteFile(data / "cache" / "video.mp4", "v");
    WriteFile(data / "KIV_SettingsFile.kiv", "s");

    EXPECT_TRUE(Utils::RemoveFileOrDirectoryRelativePath("KIV_SettingsFile.kiv"));
    // The trailing slash still names the folder, which goes together with the file in it.
    EXPECT_TRUE(Utils::RemoveFileOrDirectoryRelativePath("cache/"));
    EXPECT_FALSE(fs::exists(data / "KIV_SettingsFile.kiv"));
    EXPECT_FALSE(fs::exists(data / "cache"));
    EXPECT_FALSE(Utils::RemoveFileOrDirectoryRelativePath("cache")) << "nothing left to delete";
    // The preferences file lies in the same folder and must survive the deletions beside it.
    EXPECT_TRUE(fs::exists(data / engine::Engine::kPreferencesFileName));
}

TEST_F(FileUtilsTest, RefusesEveryPathThatLeavesTheDataFolder) {
    WriteFile(outside.path() / "keep.txt", "k");
    WriteFile(data / "inner" / "keep.txt", "k");
    // By its text link/keep.txt stays inside the data folder; only resolving the link shows that
    // it leads outside.
    fs::create_directory_symlink(outside.path(), data / "link");
    // The first five entries all resolve to the data folder itself, which must not be deleted
    // either. The next two are absolute, and joining an absolute path to a base with the
    // filesystem library's / drops the base.
    const std::string refused[] = {
        "",
        ".",
        "inner/..",
        "../" + data.filename().string(),
        "inner/../../" + data.filename().string(),
        (outside.path() / "keep.txt").string(),
        outside.path().string(),
        "link/keep.txt",
    };
    for (const std::string& path : refused) {
        EXPECT_FALSE(Utils::RemoveFileOrDirectoryRelativePath(path)) << path;
        EXPECT_TRUE(world.logs().Contains("Refused to delete '" + path + "'")) << path;
    }
    EXPECT_TRUE(fs::exists(outside.path() / "keep.txt"));
    EXPECT_TRUE(fs::exists(data / "inner" / "keep.txt"));
    EXPECT_TRUE(fs::exists(data / engine::Engine::kPreferencesFileName));

    EXPECT_TRUE(Utils::RemoveFileOrDirectoryRelativePath("link")) << "the link itself is inside";
    EXPECT_TRUE(fs::exists(outside.path() / "keep.txt")) << "removing a link leaves its target";
}

TEST_F(FileUtilsTest, CopyFolderCountsWhatItCopiesAndOverwritesOnlyWhenAsked) {
    const fs::path source = outside.path() / "source";
    const fs::path target = outside.path() / "target";
    WriteFile(source / "a.txt", "new a");
    WriteFile(source / "sub" / "b.txt", "b");
    WriteFile(source / "sub" / "deeper" / "c.txt", "c");
    WriteFile(target / "a.txt", "old a");

    EXPECT_TRUE(Utils::CopyFolder(source, target, false, false));
    // The source holds three files, but a.txt already exists in the target and is kept, which
    // leaves b.txt and c.txt. The two folders are sub and sub/deeper; the top folder is not
    // counted.
    EXPECT_EQ(Utils::CopiedFiles, 2);
    EXPECT_EQ(Utils::CopiedFolders, 2);
    EXPECT_EQ(ReadFile(target / "a.txt"), "old a");
    EXPECT_EQ(ReadFile(target / "sub" / "deeper" / "c.txt"), "c");

    EXPECT_TRUE(Utils::CopyFolder(source, target, true, true));
    EXPECT_EQ(Utils::CopiedFiles, 3) << "the counts start again with every copy";
    EXPECT_EQ(ReadFile(target / "a.txt"), "new a");
    EXPECT_TRUE(world.logs().Contains("a.txt"));

    // A missing source fails and still resets the file count, from 3 to 0.
    EXPECT_FALSE(Utils::CopyFolder(outside.path() / "absent", target, false, false));
    EXPECT_EQ(Utils::CopiedFiles, 0);
}

TEST_F(FileUtilsTest, CopyFileCreatesTheTargetFolder) {
    const fs::path source = outside.path() / "one.txt";
    const fs::path target = outside.path() / "new" / "folder" / "one.txt";
    WriteFile(source, "1");
    EXPECT_TRUE(Utils::CopyFile(source, target, false));
    EXPECT_EQ(ReadFile(target), "1");

    WriteFile(source, "2");
    EXPECT_FALSE(Utils::CopyFile(source, target, false)) << "an existing file stays without i_Overwrite";
    EXPECT_EQ(ReadFile(target), "1");
    EXPECT_TRUE(Utils::CopyFile(source, target, true));
    EXPECT_EQ(ReadFile(target), "2");

    EXPECT_FALSE(Utils::CopyFile(outside.path() / "absent.txt", target, true));
    EXPECT_TRUE(world.logs().Contains("absent.txt"));
}

TEST_F(FileUtilsTest, CreateDirectoryIfNotExistsCreatesTheFolderOfAFilePath) {
    const fs::path file = outside.path() / "x" / "y" / "file.bin";
    EXPECT_TRUE(VelmoraSDKSlim::FileExtensions::CreateDirectoryIfNotExists(file));
    EXPECT_TRUE(fs::is_directory(outside.path() / "x" / "y"));
    // The last part of the path is taken as a file name: its parents are made, the file is not.
    EXPECT_FALSE(fs::exists(file));

    // A regular file occupies the name blocker, so no folder can be made there and the call has to
    // report failure.
    WriteFile(outside.path() / "blocker", "a file where a folder should go");
    EXPECT_FALSE(
        VelmoraSDKSlim::FileExtensions::CreateDirectoryIfNotExists(outside.path() / "blocker" / "f"));
}

}  // namespace
