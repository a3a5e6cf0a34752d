#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/prefs/PreferenceValue.h"
#include "engine/prefs/Sqlite.h"

namespace engine {

// The file itself is to blame: SQLite finds it is not a database or is damaged, a value in it is damaged, or
// it is another program's database or a layout this build does not read. Trouble around the file (a full
// disk, a read-only file or folder, no file handles left, a lock held too long) is a SqliteError instead.
class UnreadableStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The SQLite side of the preference store: the schema, the checks that a file really is a store, and the
// statements that write changes, prepared once and kept for the life of the connection.
class PreferenceDatabase {
public:
    struct Opened;

    // Opens the store file, creating an empty store when the file is new or empty, and reads every value.
    // Throws UnreadableStoreError when the file is to blame, SqliteError when the cause lies around it (a
    // file that can only be read counts as one). A lock held by another connection is waited out for a few
    // seconds. Until the file has passed every check, nothing is written to it.
    static Opened Open(const std::filesystem::path& file);

    // Reads every value without creating, changing or moving anything, also from a read-only folder. Throws
    // as Open does.
    static PreferenceMap ReadValues(const std::filesystem::path& file);

    // Writes the current value of every changed key (a key missing from `values` is deleted) in one
    // transaction; `clearFirst` empties the store before that. On failure nothing is written and
    // SqliteError is thrown.
    void Write(const PreferenceMap& values, const PreferenceKeySet& changedKeys, bool clearFirst);

    // Copies the write-ahead log into the file itself without waiting for readers, so the file alone holds
    // what was committed. Throws SqliteError.
    void Checkpoint();

    // True when the file was deleted, renamed or replaced since it was opened: writes would then land in
    // a file nobody will ever read again.
    bool FileHasMoved() const;

private:
    explicit PreferenceDatabase(SqliteConnection connection);
    static PreferenceMap LoadAll(SqliteConnection& connection);

    SqliteConnection m_Connection;
    SqliteStatement m_Begin;
    SqliteStatement m_Commit;
    SqliteStatement m_Rollback;
    SqliteStatement m_Upsert;
    SqliteStatement m_Delete;
    SqliteStatement m_DeleteAll;
    SqliteStatement m_Checkpoint;
};

struct PreferenceDatabase::Opened {
    PreferenceDatabase database;
    PreferenceMap values;
};

}  // namespace engine
