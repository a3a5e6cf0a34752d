/*
 * Checks what a preference store does when the file it is given cannot be read: the file is moved
 * aside unchanged under a dated name, one warning names it, and an empty store takes its place. A
 * parameterized test puts several kinds of unreadable file through the same steps: make the file,
 * record its bytes, open the store, compare. Further tests cover the write-ahead log that moves
 * along with the file and the choice of a name when earlier ones are taken.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Sqlite.h"
#include "engine/prefs/UnreadableFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::PreferenceStore;

std::string ReadBytes(const std::filesystem::path& file) {
    // Binary mode and stream buffer iterators copy each byte untouched, whitespace included. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}
std::filesystem::path WithSuffix(std::filesystem::path file, const std::string& suffix) {
    // += appends without a path separator, so "prefs.db" and "-wal" give "prefs.db-wal"; /= would
    // name a file inside a folder.
    file += suffix;
    return file;
}

// Stores 400 values of 200 bytes, about 80,000 bytes, so the database spans many pages and cutting
// it in half loses some. Nothing calls Commit here: the values reach the file when the store is
// destroyed on return.
void MakeStoreWithManyValues(const std::filesystem::path& file) {
    engine::Logger log;
    PreferenceStore store(file, log);
    for (int index = 0; index < 400; ++index) {
        store.SetString("key." + std::to_string(index),
                        std::string(200, static_cast<char>('a' + index % 26)));
    }
}

struct UnreadableCase {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter by name.
void PrintTo(const UnreadableCase& unreadable, std::ostream* out) {
    *out << unreadable.name;
}

const std::vector<UnreadableCase>& UnreadableCases() {
    static const std::vector<UnreadableCase> cases = {
        {"GarbageBytes",
         [](const std::filesystem::path& file) {
             std::string garbage;
             // Gives the same bytes on every run: 0, 138, 25 and so on. The first byte is 0,
             // whereas an SQLite file starts with the letter S.
             for (int index = 0; index < 5000; ++index)
                 garbage += static_cast<char>(index * 7919 % 251);
             WriteBytes(file, garbage);
         }},
        {"TruncatedDatabase",
         [](const std::filesystem::path& file) {
             MakeStoreWithManyValues(file);
             // The header survives the cut, but pages that the database refers to are gone.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        // Its last change still sits in the write-ahead log, which checking the file must not fold in.
        {"AnotherProgramsDatabase",
         [](const std::filesystem::path& file) {
             engine::SqliteConnection other = engine::SqliteConnection::Open(file);
             other.QueryText("PRAGMA journal_mode=WAL");
             other.Execute("CREATE TABLE scores (player TEXT, points INTEGER)");
             // Moves the new table into the main file and empties the log, so the insert below is
             // all the log holds.
             other.QueryText("PRAGMA wal_checkpoint(TRUNCATE)");
             // Has to be set before the connection closes at the end of the lambda. The last
             // connection to close would otherwise fold the log into the main file and delete it.
             sqlite3_db_config(other.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             other.Execute("INSERT INTO scores VALUES ('ada', 12)");
         }},
        {"RowThatDoesNotLoad",
         [](const std::filesystem::path& file) {
             {
                 engine::Logger log;
                 // The temporary store dies at the end of this statement, which writes the row
                 // before the second connection edits it.
                 PreferenceStore(file, log).SetInt("volume", 3);
             }
             // The file remains a well-formed SQLite database; only this row, now text where an
             // int was stored, makes it unreadable as preferences.
             engine::SqliteConnection::Open(file).Execute(
                 "UPDATE preferences SET value = 'loud' WHERE key = 'volume'");
         }},
    };
    return cases;
}

class UnreadableFileTest : public ::testing::TestWithParam<UnreadableCase> {
protected:
    std::filesystem::path StoreFile() const { return m_Folder.path() / "prefs.db"; }

    // What the store moved aside, leaving out the logs that went with it.
    std::vector<std::filesystem::path> KeptFiles() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder.path())) {
            const std::string name = entry.path().filename().string();
            // Only the "-wal" suffix is skipped, so a moved file with another ending would be
            // counted and fail the size checks.
            if (name.starts_with("prefs.db.unreadable-") && !name.ends_with("-wal"))
                kept.push_back(entry.path());
        }
        return kept;
    }

    testing_support::TempDirectory m_Folder;
    engine::Logger m_Log;
    // Built from m_Log, so it has to be declared after it.
    testing_support::LogCapture m_Capture{m_Log};
};

TEST_P(UnreadableFileTest, IsKeptAsFoundAndAFreshStoreStartsThatPersists) {
    GetParam().make(StoreFile());
    // Read before the store opens, because opening moves the file away.
    const std::string original = ReadBytes(StoreFile());

    auto store = std::make_unique<PreferenceStore>(StoreFile(), m_Log);
    const std::vector<std::filesystem::path> kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), original);
    ASSERT_EQ(m_Capture.Lines().size(), 1u);
    EXPECT_EQ(m_Capture.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(m_Capture.Lines()[0].text.find(kept[0].string()), std::string::npos)
        << m_Capture.Lines()[0].text;

    EXPECT_TRUE(store->Entries().empty());
    store->SetString("name", "fresh");
    // Closing writes the value without a Commit. It has to happen before the next line, where the
    // new store is built before the pointer lets go of the old one.
    store.reset();
    store = std::make_unique<PreferenceStore>(StoreFile(), m_Log);
    EXPECT_EQ(store->GetString("name"), "fresh");
    EXPECT_EQ(m_Capture.Lines().size(), 1u) << "the fresh store opens without complaint";
    EXPECT_EQ(KeptFiles().size(), 1u);
}

// The case name becomes the test's suffix, so it has to be unique and limited to letters and
// digits.
INSTANTIATE_TEST_SUITE_P(PreferenceStore, UnreadableFileTest, ::testing::ValuesIn(UnreadableCases()),
                         [](const auto& info) { return info.param.name; });

// The write-ahead log of a damaged file holds commits of that file; replayed into the fresh store they would
// bring back values the fresh store never had.
TEST(UnreadableFileSideFilesTest, WriteAheadLogGoesWithTheKeptFile) {
    testing_support::TempDirectory folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    {
        engine::Logger log;
        auto store = std::make_unique<PreferenceStore>(file, log);
        store->SetInt("old", 1);
        store->Commit();
        // Holds the file open past the store and closes without folding the log back in, as after a crash.
        engine::SqliteConnection holder = engine::SqliteConnection::Open(file);
        sqlite3_db_config(holder.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Puts old = 1 into the main file and empties the log, so the two changes below exist only
        // in the log.
        holder.QueryText("PRAGMA wal_checkpoint(TRUNCATE)");
        store->SetInt("old", 2);
        store->SetInt("logged", 3);
        // The holder is still connected, so this is not the last close and the log stays. The
        // holder then closes at the end of the block without folding it in.
        store.reset();
    }
    ASSERT_TRUE(std::filesystem::exists(WithSuffix(file, "-wal")));
    std::string damaged = ReadBytes(file);
    // Exactly 16 bytes, the length of SQLite's header string, so the file keeps its size and the
    // rest of its content.
    damaged.replace(0, 16, "damaged header!!");
    WriteBytes(file, damaged);
    const std::string wal = ReadBytes(WithSuffix(file, "-wal"));

    engine::Logger log;
    testing_support::LogCapture capture(log);
    PreferenceStore store(file, log);
    EXPECT_TRUE(store.Entries().empty());
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string& warning = capture.Lines()[0].text;
    const std::size_t start = warning.find(file.string() + ".unreadable-");
    ASSERT_NE(start, std::string::npos) << warning;
    // The warning closes the path with a single quote; the name runs from the start of the path up
    // to that quote.
    const std::string keptName = warning.substr(start, warning.find('\'', start) - start);
    EXPECT_EQ(ReadBytes(keptName), damaged);
    EXPECT_EQ(ReadBytes(keptName + "-wal"), wal);
}

TEST(UnreadableFileNameTest, CarriesTheUtcTimeAndANumberWhileTheNameIsTaken) {
    using namespace std::chrono;
    testing_support::TempDirectory folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    const system_clock::time_point when = sys_days{year{2024} / 3 / 5} + hours{6} + minutes{7} + seconds{8};

    const std::filesystem::path first = engine::UnusedNameForUnreadableFile(file, when);
    EXPECT_EQ(first, folder.path() / "prefs.db.unreadable-20240305-060708");
    WriteBytes(first, "taken");
    const std::filesystem::path second = engine::UnusedNameForUnreadableFile(file, when);
    EXPECT_EQ(second, WithSuffix(first, "-2"));
    // A log left under a name also takes it: a file moved there would pick the log up.
    WriteBytes(WithSuffix(second, "-wal"), "taken");
    EXPECT_EQ(engine::UnusedNameForUnreadableFile(file, when), WithSuffix(first, "-3"));
}

TEST(UnreadableFileNameTest, SecondUnreadableFileDoesNotReplaceTheFirst) {
    testing_support::TempDirectory folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    engine::Logger log;
    log.SetEnabled(false);
    WriteBytes(file, std::string(3000, 'A'));
    // Opening moves the 'A' file aside, and the fresh store is written and closed by the end of
    // the statement, leaving the path free to be overwritten.
    PreferenceStore(file, log).SetInt("between", 1);
    WriteBytes(file, std::string(3000, 'B'));
    // This open may fall in the same second as the first one; the number added to a taken name
    // then keeps the two files apart.
    PreferenceStore(file, log).SetInt("after", 1);

    std::vector<std::string> keptContents;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.db.unreadable-")) keptContents.push_back(ReadBytes(entry.path()));
    }
    // Directory iteration has no defined order, so the contents are sorted before the comparison.
    std::sort(keptContents.begin(), keptContents.end());
    EXPECT_EQ(keptContents, (std::vector<std::string>{std::string(3000, 'A'), std::string(3000, 'B')}));
}

}  // namespace
