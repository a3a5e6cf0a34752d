#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Sqlite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::PreferenceStore;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsRoot() {
    return geteuid() == 0;
}

// A store a player has been using: values, committed and closed.
void MakeStore(const std::filesystem::path& file) {
    engine::Logger log;
    PreferenceStore store(file, log);
    store.SetInt("CoinsAmount", 1234);
    store.SetString("AuctionStatus/Harbor Container 7", "Completed");
}

void ExpectHoldsThePlayersValues(const PreferenceStore& store) {
    EXPECT_EQ(store.GetInt("CoinsAmount"), 1234);
    EXPECT_EQ(store.GetString("AuctionStatus/Harbor Container 7"), "Completed");
}

bool AnythingMovedAside(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find("unreadable") != std::string::npos) return true;
    }
    return false;
}

// A small tmpfs of its own, so a test can fill it or make it read-only; needs root.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const std::filesystem::path& where, const std::string& size) : m_Where(where) {
        std::filesystem::create_directories(m_Where);
        m_Mounted = mount("tmpfs", m_Where.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (m_Mounted) umount2(m_Where.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_Mounted; }
    bool MakeReadOnly() const {
        return mount(nullptr, m_Where.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Takes every byte left, so the next write fails with "disk full".
    void Fill() const {
        std::ofstream filler(m_Where / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }

private:
    std::filesystem::path m_Where;
    bool m_Mounted = false;
};

// A full disk or a read-only folder says nothing about the file: it keeps every byte, the session still sees
// what it holds, and the error names the cause.
TEST(PreferenceEnvironmentTest, AFullDiskLeavesTheStoreAsItWasAndItsValuesInUse) {
    if (!IsRoot()) GTEST_SKIP() << "filling a disk needs a tmpfs of its own, which only root can mount";
    testing_support::TempDirectory folder;
    const SmallFileSystem disk(folder.path() / "disk", "256k");
    ASSERT_TRUE(disk.mounted());
    const std::filesystem::path file = folder.path() / "disk" / "prefs.db";
    MakeStore(file);
    const std::string before = ReadBytes(file);
    disk.Fill();

    engine::Logger log;
    testing_support::LogCapture capture(log);
    {
        PreferenceStore store(file, log);
        ExpectHoldsThePlayersValues(store);
        store.SetInt("CoinsAmount", 99);
        store.Checkpoint();
    }
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(AnythingMovedAside(file.parent_path()));
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
}

TEST(PreferenceEnvironmentTest, AReadOnlyFolderLeavesTheStoreAsItWasAndItsValuesReadable) {
    testing_support::TempDirectory folder;
    const std::filesystem::path where = folder.path() / "shelf";
    std::unique_ptr<SmallFileSystem> readOnlyDisk;
    if (IsRoot()) {
        // File modes do not stop root, a read-only mount does.
        readOnlyDisk = std::make_unique<SmallFileSystem>(where, "1m");
        ASSERT_TRUE(readOnlyDisk->mounted());
    }
    const std::filesystem::path file = where / "prefs.db";
    MakeStore(file);
    const std::string before = ReadBytes(file);
    if (readOnlyDisk) {
        ASSERT_TRUE(readOnlyDisk->MakeReadOnly());
    } else {
        ASSERT_EQ(chmod(file.c_str(), 0444), 0);
        ASSERT_EQ(chmod(where.c_str(), 0555), 0);
    }

    engine::Logger log;
    testing_support::LogCapture capture(log);
    {
        PreferenceStore store(file, log);
        ExpectHoldsThePlayersValues(store);
        store.SetInt("CoinsAmount", 99);
    }
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(capture.Contains("read")) << capture.Lines()[0].text;

    const std::vector<PreferenceStore::Entry> entries = PreferenceStore::ReadEntries(file);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(std::get<int>(entries[1].value), 1234);
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(AnythingMovedAside(where));
    if (!readOnlyDisk) chmod(where.c_str(), 0755);
}

// Out of file handles, as under `ulimit -n 5`: in a child, whose limit can drop without harming the tests.
TEST(PreferenceEnvironmentTest, RunningOutOfFileHandlesLeavesTheStoreAsItWas) {
    testing_support::TempDirectory folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    MakeStore(file);
    const std::string before = ReadBytes(file);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The sanitizer build checks an object's type through a pipe the first time it meets the type, which
        // needs file handles: the error the store is about to meet is made once while there are some.
        (void)engine::SqliteError(0, "").Code();
        const rlimit few{5, 5};
        setrlimit(RLIMIT_NOFILE, &few);
        engine::Logger log;
        bool reported = false;
        {
            testing_support::LogCapture capture(log);
            PreferenceStore store(file, log);
            store.SetInt("CoinsAmount", 99);
            store.Commit();
            reported = !capture.Lines().empty() && capture.Lines()[0].level == engine::LogLevel::Error;
        }
        _exit(reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure to open is reported as an error";
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(AnythingMovedAside(folder.path()));
    engine::Logger log;
    ExpectHoldsThePlayersValues(PreferenceStore(file, log));
}

// Another connection holding the file while the store sets it up: the store waits it out rather than
// playing the whole session unsaved.
TEST(PreferenceEnvironmentTest, ALockHeldWhileTheStoreOpensIsWaitedOut) {
    testing_support::TempDirectory folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    engine::SqliteConnection holder = engine::SqliteConnection::Open(file);
    holder.Execute("BEGIN EXCLUSIVE");
    std::thread release([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        holder.Execute("COMMIT");
    });

    engine::Logger log;
    testing_support::LogCapture capture(log);
    {
        PreferenceStore store(file, log);
        store.SetInt("saved", 1);
    }
    release.join();
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
    EXPECT_EQ(PreferenceStore(file, log).GetInt("saved"), 1);
}

// The file alone, without its write-ahead log, holds every commit up to the last checkpoint.
TEST(PreferenceEnvironmentTest, ACheckpointPutsEveryCommitIntoTheFileItself) {
    testing_support::TempDirectory folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    const std::filesystem::path copy = folder.path() / "copy.db";
    engine::Logger log;
    PreferenceStore store(file, log);
    store.SetInt("before", 1);
    store.Commit();
    store.Checkpoint();
    store.SetInt("after", 2);
    store.Commit();

    std::filesystem::copy_file(file, copy);  // as if the log were lost with a crash
    const PreferenceStore lostLog(copy, log);
    EXPECT_EQ(lostLog.GetInt("before"), 1);
    EXPECT_FALSE(lostLog.HasKey("after")) << "only a checkpoint moves commits out of the log";
}

// SQLite cannot open a folder, which is no sign of a damaged store: whatever is there stays.
TEST(PreferenceEnvironmentTest, AFolderInTheWayIsLeftAlone) {
    testing_support::TempDirectory folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    std::filesystem::create_directories(file);
    std::ofstream(file / "notes.txt") << "not a store";

    engine::Logger log;
    testing_support::LogCapture capture(log);
    PreferenceStore store(file, log);
    store.SetInt("kept", 1);
    store.Commit();
    EXPECT_EQ(ReadBytes(file / "notes.txt"), "not a store");
    EXPECT_FALSE(AnythingMovedAside(folder.path()));
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
}

// Pausing is the last moment a phone's game is sure to get before it is killed.
TEST(PreferenceEnvironmentTest, PausingTheGameCheckpointsTheStore) {
    testing_support::TempDirectory folder;
    testing_support::TestWorld world;
    world.engine().prefs().SetInt("kept", 5);
    world.Step();
    world.engine().SetPaused(true);
    const std::filesystem::path copy = folder.path() / "copy.db";
    std::filesystem::copy_file(world.engine().prefs().File(), copy);
    engine::Logger log;
    EXPECT_EQ(PreferenceStore(copy, log).GetInt("kept"), 5);
}

TEST(PreferenceEnvironmentTest, ReadingNeverCreatesAFile) {
    testing_support::TempDirectory folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    EXPECT_TRUE(PreferenceStore::ReadEntries(file).empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
