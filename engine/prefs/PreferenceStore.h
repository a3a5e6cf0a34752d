#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/log/Logger.h"
#include "engine/prefs/PreferenceDatabase.h"
#include "engine/prefs/PreferenceValue.h"

namespace engine {

// The game's int, float and string settings by key, kept in one SQLite file. Writes change the values in
// memory at once and reach the disk together at the next Commit, which the frame loop calls at the end of
// every frame (and on save, pause and quit): a killed process loses at most the writes since then, and the
// file is never left damaged. Used from the main thread only.
class PreferenceStore {
public:
    enum class ValueType { Int, Float, String };
    struct Entry {
        std::string key;
        ValueType type;
        std::variant<int, float, std::string> value;
    };

    // Opens or creates the store at `file`, creating its folders. A damaged file (see UnreadableStoreError)
    // is moved aside under a new name (a warning names it) and a fresh, empty store starts. When the file
    // cannot be written for any other reason (a full disk, a read-only file or folder, no file handles left),
    // it is left exactly as it is: an error names the cause, the values it holds are read when that still
    // works, and changes live in memory only for this session.
    PreferenceStore(std::filesystem::path file, Logger& log);
    ~PreferenceStore();  // commits pending writes

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key that is missing or holds another type gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Setting a key replaces its value whatever type it held.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    void Save();  // commits now
    // Writes every change since the last successful commit in one transaction; does nothing when there is
    // none. A failure is logged as an error and the changes stay pending for the next commit.
    void Commit();

    // Commits, then folds the write-ahead log into the file itself, so that the file alone holds every
    // commit should the log ever be lost. The frame loop calls it on pause and quit and every few minutes.
    void Checkpoint();

    std::vector<Entry> Entries() const;  // every key, sorted by key

    // Every key of the store at `file`, sorted by key, read without creating, changing or moving anything (a
    // missing file holds none). Throws UnreadableStoreError or SqliteError, whose message names the cause.
    static std::vector<Entry> ReadEntries(const std::filesystem::path& file);
    const std::filesystem::path& File() const { return m_File; }

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void MarkChanged(std::string_view key);

    // Opens the file, moving it aside first when it is unreadable, and returns what it holds.
    PreferenceMap OpenDatabase();
    void WriteMovedFileAgain();
    PreferenceMap ReadWithoutSaving(const std::string& reason);
    void ReportNotSaving(const std::string& reason);
    void ReportCommitFailure(const std::string& reason);

    std::filesystem::path m_File;
    Logger& m_Log;
    std::optional<PreferenceDatabase> m_Database;
    PreferenceMap m_Values;
    PreferenceKeySet m_ChangedKeys;
    bool m_ClearPending = false;
    // The last commit error logged, so a disk that stays full is reported once rather than every frame.
    std::string m_LastCommitError;
};

}  // namespace engine
