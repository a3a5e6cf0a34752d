#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/prefs/PreferenceValue.h"
#include "engine/prefs/Sqlite.h"

namespace engine {

// The file exists but is not a store this code can read: not a database, damaged, another program's
// database, or something that cannot be opened at all (a folder, say).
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
    // Throws UnreadableStoreError when the file is to blame, SqliteError when the cause is passing (the file
    // is locked, memory or disk ran out) or lies in the system. Until the file has passed every check,
    // nothing is written to it.
    static Opened Open(const std::filesystem::path& file);

    // Writes the current value of every changed key (a key missing from `values` is deleted) in one
    // transaction; `clearFirst` empties the store before that. On failure nothing is written and
    // SqliteError is thrown.
    void Write(const PreferenceMap& values, const PreferenceKeySet& changedKeys, bool clearFirst);

    // True when the file was deleted, renamed or replaced since it was opened: writes would then land in
    // a file nobody will ever read again.
    bool FileHasMoved() const;

private:
    explicit PreferenceDatabase(SqliteConnection connection);
    PreferenceMap LoadAll();

    SqliteConnection m_Connection;
    SqliteStatement m_Begin;
    SqliteStatement m_Commit;
    SqliteStatement m_Rollback;
    SqliteStatement m_Upsert;
    SqliteStatement m_Delete;
    SqliteStatement m_DeleteAll;
};

struct PreferenceDatabase::Opened {
    PreferenceDatabase database;
    PreferenceMap values;
};

}  // namespace engine
