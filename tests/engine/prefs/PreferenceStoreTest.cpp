/*
 * Exercises a preference store on a real file in a temporary folder: typed values, deletions, the
 * sorted listing and the commits that write. To check persistence, a test changes values, drops
 * the store so that closing writes what is pending, opens the same path again and compares. The
 * fixture's log capture shows whether the store complained and how often. Two tests get in the way
 * of writing, with a file size limit and by deleting the folder, and expect the values to stay
 * readable and reach the disk later.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <bit>
#include <csignal>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Sqlite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::PreferenceStore;
using engine::PreferenceValue;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Folders that do not exist yet, which the store has to create.
    std::filesystem::path StoreFile() const { return m_Folder.path() / "data" / "profile" / "prefs.db"; }
    // Callers reset the old store before assigning the result. In "store = Open()" the new store
    // is built before the old one is released, so without the reset two stores would share the
    // file and pending changes would not be written yet.
    std::unique_ptr<PreferenceStore> Open() { return std::make_unique<PreferenceStore>(StoreFile(), m_Log); }

    std::size_t CountLines(engine::LogLevel level) const {
        std::size_t count = 0;
        for (const auto& line : m_Capture.Lines())
            count += line.level == level ? 1 : 0;
        return count;
    }

    testing_support::TempDirectory m_Folder;
    engine::Logger m_Log;
    // Attaches to m_Log, so it has to be declared after it.
    testing_support::LogCapture m_Capture{m_Log};
};

struct Sample {
    std::string key;
    PreferenceValue value;
};

// Values that a careless conversion would change: extremes, negative zero, a NaN with payload
// bits, and digits that would turn into 42 if read as a number. The strings with an embedded NUL
// pass their length, 6 + 1 + 5 = 12 for "before\0after", because construction from a plain literal
// would stop at the NUL.
std::vector<Sample> Samples() {
    return {
        {"int.zero", 0},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"float.third", 1.0f / 3.0f},
        {"float.negative-zero", -0.0f},
        {"float.smallest-denormal", std::numeric_limits<float>::denorm_min()},
        {"float.largest", std::numeric_limits<float>::max()},
        {"float.minus-infinity", -std::numeric_limits<float>::infinity()},
        {"float.nan-with-payload", std::bit_cast<float>(std::uint32_t{0x7fc01234})},
        {"string.empty", std::string()},
        {"string.utf8", std::string("K\xC3\xBChlschrank \xE5\x86\xB7\xE8\x94\xB5\xE5\xBA\xAB")},
        {"string.with-nul", std::string("before\0after", 12)},
        {"string.digits", std::string("0042")},
        {std::string("key.with\0nul", 12), 7},
    };
}

// The variant holds one type at a time, so exactly one of the three get_if calls returns a pointer
// and one setter runs.
void Write(PreferenceStore& store, const Sample& sample) {
    if (const int* integer = std::get_if<int>(&sample.value)) store.SetInt(sample.key, *integer);
    if (const float* real = std::get_if<float>(&sample.value)) store.SetFloat(sample.key, *real);
    if (const auto* text = std::get_if<std::string>(&sample.value)) store.SetString(sample.key, *text);
}

// Floats are compared by their bits because == would reject a NaN that was read back correctly and
// accept 0.0 in place of -0.0.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// The getter of the stored type returns the value exactly; the other two return the default they are given.
void ExpectHolds(const PreferenceStore& store, const Sample& sample) {
    SCOPED_TRACE("key " + sample.key);
    // None of the three fallbacks occurs among the samples, so a returned default cannot pass for
    // a stored value.
    constexpr int kOtherInt = -777;
    constexpr float kOtherFloat = 6.25f;
    const std::string kOtherString = "fallback";
    EXPECT_TRUE(store.HasKey(sample.key));
    const bool isInt = std::holds_alternative<int>(sample.value);
    const bool isFloat = std::holds_alternative<float>(sample.value);
    const bool isString = std::holds_alternative<std::string>(sample.value);
    EXPECT_EQ(store.GetInt(sample.key, kOtherInt), isInt ? std::get<int>(sample.value) : kOtherInt);
    EXPECT_EQ(Bits(store.GetFloat(sample.key, kOtherFloat)),
              Bits(isFloat ? std::get<float>(sample.value) : kOtherFloat));
    EXPECT_EQ(store.GetString(sample.key, kOtherString),
              isString ? std::get<std::string>(sample.value) : kOtherString);
}

TEST_F(PreferenceStoreTest, EveryTypeReadsBackExactlyBeforeAndAfterReopeningAndOtherTypesGiveTheDefault) {
    auto store = Open();
    for (const Sample& sample : Samples())
        Write(*store, sample);
    for (const Sample& sample : Samples())
        ExpectHolds(*store, sample);

    store.reset();
    store = Open();
    for (const Sample& sample : Samples())
        ExpectHolds(*store, sample);
    // An equal count shows that no key was lost, merged or added, including the key with a NUL
    // inside.
    EXPECT_EQ(store->Entries().size(), Samples().size());

    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(Bits(store->GetFloat("missing")), Bits(0.0f));
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_TRUE(m_Capture.Lines().empty());
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValueOnDiskToo) {
    auto store = Open();
    store->SetInt("volume", 7);
    // Puts the int on disk first, so the string has to replace a stored row and not just a pending
    // change.
    store->Commit();
    store->SetString("volume", "loud");
    EXPECT_EQ(store->GetInt("volume", -1), -1);

    store.reset();
    store = Open();
    EXPECT_EQ(store->GetString("volume"), "loud");
    EXPECT_EQ(store->GetInt("volume", -1), -1);
}

TEST_F(PreferenceStoreTest, DeletionsShowAtOnceAndPersist) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.5f);
    store->SetString("c", "three");
    store->Commit();

    store->DeleteKey("b");
    // Deleting a key that was never set is accepted and has no effect on the others.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("b"));
    store.reset();
    store = Open();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetString("c"), "three");

    // A key set again after DeleteAll, in the same commit, survives the clearing.
    store->DeleteAll();
    // On disk "c" still holds the string "three"; after reopening it has to be the int 4 and the
    // only entry.
    store->SetInt("c", 4);
    EXPECT_FALSE(store->HasKey("a"));
    store.reset();
    store = Open();
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("c"), 4);

    store->DeleteAll();
    store.reset();
    EXPECT_TRUE(Open()->Entries().empty());
}

TEST_F(PreferenceStoreTest, EntriesAreSortedByKeyWithTheirTypes) {
    auto store = Open();
    store->SetInt("zoom", 3);
    store->SetString("Name", "Ada");
    store->SetFloat("audio.music", 0.5f);
    store->SetInt("audio", 1);

    using Type = PreferenceStore::ValueType;
    // Order goes by character code, not by alphabet or insertion: "Name" comes first because 'N'
    // (78) is below 'a' (97), and "audio" precedes "audio.music" as its prefix.
    const std::vector<PreferenceStore::Entry> entries = store->Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "Name");
    EXPECT_EQ(entries[0].type, Type::String);
    EXPECT_EQ(std::get<std::string>(entries[0].value), "Ada");
    EXPECT_EQ(entries[1].key, "audio");
    EXPECT_EQ(entries[1].type, Type::Int);
    EXPECT_EQ(entries[2].key, "audio.music");
    EXPECT_EQ(entries[2].type, Type::Float);
    EXPECT_EQ(std::get<float>(entries[2].value), 0.5f);
    EXPECT_EQ(entries[3].key, "zoom");
    EXPECT_EQ(std::get<int>(entries[3].value), 3);
}

// Another connection sees the data version change exactly when a transaction was committed.
TEST_F(PreferenceStoreTest, CommitWritesOnlyWhenSomethingChanged) {
    auto store = Open();
    store->SetInt("volume", 5);
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->Commit();
    // SQLite's data_version only means something when compared on the same connection, and it
    // moves when another connection commits. The observer therefore stays open for the whole test
    // and never writes.
    engine::SqliteConnection observer = engine::SqliteConnection::Open(StoreFile());
    const std::int64_t before = observer.QueryInt64("PRAGMA data_version");

    store->Commit();
    store->SetInt("volume", 5);
    // NaN is unequal to itself, so a plain == against the stored value would count this as a
    // change and write.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->DeleteKey("missing");
    store->Commit();
    EXPECT_EQ(observer.QueryInt64("PRAGMA data_version"), before);

    store->SetInt("volume", 6);
    store->Commit();
    EXPECT_NE(observer.QueryInt64("PRAGMA data_version"), before);
}

// Lowers this process's file size limit and turns the signal a write past it raises into a plain write error,
// which is what a full disk looks like to SQLite.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_SavedHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Saved);
        rlimit lowered = m_Saved;
        // Only the soft limit is lowered. A process may raise that again up to the hard limit
        // without privileges, which the destructor relies on.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // The limit goes back up before the signal handler returns, so no write in between can
        // raise the signal with its old action in force.
        setrlimit(RLIMIT_FSIZE, &m_Saved);
        std::signal(SIGXFSZ, m_SavedHandler);
    }
    // A copy would restore the limit and the handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_Saved{};
    void (*m_SavedHandler)(int);
};

std::uintmax_t SizeOrZero(const std::filesystem::path& file) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    // On an error file_size returns the largest possible value, not 0, so the error code decides.
    // The log may well not exist.
    return missing ? 0 : size;
}

TEST_F(PreferenceStoreTest, CommitThatFailsForLackOfSpaceKeepsTheChangesAndRetries) {
    auto store = Open();
    store->SetInt("kept", 1);
    store->Commit();
    const std::string large(256 * 1024, 'x');
    {
        std::filesystem::path wal = StoreFile();
        wal += "-wal";
        // The limit applies to each file separately, so it starts from the larger of the two. Both
        // get at least 16 KiB of room, far too little for the 256 KiB value.
        const FileSizeLimit limit(std::max(SizeOrZero(StoreFile()), SizeOrZero(wal)) + 16 * 1024);
        store->SetString("large", large);
        store->SetInt("kept", 2);
        store->Commit();
        // Fails a second time for the same reason; the count below shows that the repeat is not
        // logged.
        store->Commit();
        EXPECT_EQ(store->GetString("large"), large);
        EXPECT_EQ(store->GetInt("kept"), 2);
    }
    EXPECT_EQ(CountLines(engine::LogLevel::Error), 1u) << "a lasting failure is reported once";

    // The limit is lifted by now. Nothing was set since the failure, so this commit can only write
    // the changes kept from it.
    store->Commit();
    EXPECT_TRUE(m_Capture.Contains("again"));
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetString("large"), large);
    EXPECT_EQ(store->GetInt("kept"), 2);
}

TEST_F(PreferenceStoreTest, FileDeletedWhileOpenIsWrittenAgainWithEveryValue) {
    auto store = Open();
    store->SetInt("before", 1);
    store->Commit();

    // On POSIX systems an open file outlives its name, so writes through the old handle could
    // succeed and still be lost. The folder goes too and has to be created again.
    std::filesystem::remove_all(StoreFile().parent_path());
    store->SetInt("after", 2);
    store->Commit();
    EXPECT_EQ(CountLines(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(m_Capture.Contains("deleted or replaced"));

    store.reset();
    store = Open();
    // "before" was already committed and not changed since, so writing only pending changes to the
    // new file would lose it.
    EXPECT_EQ(store->GetInt("before"), 1);
    EXPECT_EQ(store->GetInt("after"), 2);
}

}  // namespace
