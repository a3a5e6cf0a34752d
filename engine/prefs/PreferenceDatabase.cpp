#include "engine/prefs/PreferenceDatabase.h"

#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <utility>

namespace engine {

namespace {

// Marks the file as ours in the SQLite header ("LkUp"), so another program's database is never taken for a
// store, and numbers the layout of the table.
constexpr std::int64_t kApplicationId = 0x4C6B5570;
constexpr std::int64_t kSchemaVersion = 1;

// A second game instance writing at the same moment waits this long before the commit gives up.
constexpr int kBusyTimeoutMilliseconds = 1000;

// Floats are kept as their IEEE-754 bit pattern: a REAL column would turn -0.0 into 0 and NaN into NULL.
constexpr std::string_view kCreateTable = R"sql(
CREATE TABLE IF NOT EXISTS preferences (
    key   TEXT PRIMARY KEY NOT NULL,
    type  TEXT NOT NULL,
    value ANY NOT NULL
) STRICT, WITHOUT ROWID)sql";

constexpr std::string_view kTypeInt = "int";
constexpr std::string_view kTypeFloat = "float";
constexpr std::string_view kTypeString = "string";

// A lock another connection holds while it sets up or writes the file is waited out for this long in all.
constexpr auto kOpenRetryTime = std::chrono::seconds(5);
constexpr auto kOpenRetryPause = std::chrono::milliseconds(50);

// Only what SQLite reports about the bytes of the file blames the file. Every other error (a full disk, an
// I/O error, a read-only file or folder, no file handles, a lock) leaves a file that may be perfectly
// healthy, which must then stay exactly as it is.
bool IsDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool IsLock(int code) {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

template <typename Action>
auto BlamingTheFileForDamage(Action action) {
    try {
        return action();
    } catch (const SqliteError& error) {
        if (!IsDamage(error.Code())) throw;
        throw UnreadableStoreError(error.what());
    }
}

template <typename Action>
auto RetryingWhileLocked(Action action) {
    const auto deadline = std::chrono::steady_clock::now() + kOpenRetryTime;
    while (true) {
        try {
            return action();
        } catch (const SqliteError& error) {
            if (!IsLock(error.Code()) || std::chrono::steady_clock::now() >= deadline) throw;
        }
        std::this_thread::sleep_for(kOpenRetryPause);
    }
}

// Returns true when the file holds no database yet (new or empty), throws when it is not one of our stores.
bool CheckIsStoreOrEmpty(SqliteConnection& connection) {
    const std::string check = connection.QueryText("PRAGMA quick_check");
    if (check != "ok") throw UnreadableStoreError("the database is damaged: " + check);

    const std::int64_t applicationId = connection.QueryInt64("PRAGMA application_id");
    const std::int64_t schemaVersion = connection.QueryInt64("PRAGMA user_version");
    const std::int64_t objectCount = connection.QueryInt64("SELECT count(*) FROM sqlite_schema");
    if (applicationId == 0 && schemaVersion == 0 && objectCount == 0) return true;
    if (applicationId != kApplicationId) {
        throw UnreadableStoreError("the database belongs to another program");
    }
    if (schemaVersion != kSchemaVersion) {
        throw UnreadableStoreError("the store has layout version " + std::to_string(schemaVersion) +
                                   ", this build reads version " + std::to_string(kSchemaVersion));
    }
    return false;
}

void EnableWriteAheadLog(SqliteConnection& connection) {
    const std::string mode = connection.QueryText("PRAGMA journal_mode=WAL");
    if (mode != "wal") {
        throw SqliteError(SQLITE_CANTOPEN,
                          "write-ahead logging is not available here (journal mode " + mode + ")");
    }
    // With a write-ahead log, NORMAL still keeps every commit through a killed process and never leaves a
    // damaged file; only a power cut may lose the last commits.
    connection.Execute("PRAGMA synchronous=NORMAL");
}

// Another instance of the game may be creating the same new file: whichever comes second finds the table
// there.
void CreateSchema(SqliteConnection& connection) {
    connection.Execute("BEGIN IMMEDIATE");
    try {
        connection.Execute(kCreateTable);
        connection.Execute("PRAGMA application_id=" + std::to_string(kApplicationId));
        connection.Execute("PRAGMA user_version=" + std::to_string(kSchemaVersion));
        connection.Execute("COMMIT");
    } catch (...) {
        if (connection.InTransaction()) connection.Execute("ROLLBACK");
        throw;
    }
}

void SetCheckpointOnClose(SqliteConnection& connection, bool enabled) {
    sqlite3_db_config(connection.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

PreferenceValue ReadValue(const SqliteStatement& row, const std::string& key) {
    const std::string_view type = row.ColumnText(1);
    const int storage = row.ColumnType(2);
    if (storage == SQLITE_TEXT && type == kTypeString) return std::string(row.ColumnText(2));
    if (storage == SQLITE_INTEGER) {
        const std::int64_t number = row.ColumnInt64(2);
        if (type == kTypeInt && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
        if (type == kTypeFloat && number >= 0 && number <= std::numeric_limits<std::uint32_t>::max()) {
            return std::bit_cast<float>(static_cast<std::uint32_t>(number));
        }
    }
    throw UnreadableStoreError("the value of \"" + key + "\" is damaged");
}

void BindValue(SqliteStatement& statement, const PreferenceValue& value) {
    if (const int* integer = std::get_if<int>(&value)) {
        statement.BindText(2, kTypeInt);
        statement.BindInt64(3, *integer);
    } else if (const float* real = std::get_if<float>(&value)) {
        statement.BindText(2, kTypeFloat);
        statement.BindInt64(3, std::bit_cast<std::uint32_t>(*real));
    } else {
        statement.BindText(2, kTypeString);
        statement.BindText(3, std::get<std::string>(value));
    }
}

}  // namespace

PreferenceDatabase::Opened PreferenceDatabase::Open(const std::filesystem::path& file) {
    return RetryingWhileLocked([&] {
        return BlamingTheFileForDamage([&] {
            SqliteConnection connection = SqliteConnection::Open(file);
            // A file that fails its checks is kept as found, so closing must not fold its write-ahead log in.
            SetCheckpointOnClose(connection, false);
            sqlite3_busy_timeout(connection.Handle(), kBusyTimeoutMilliseconds);
            if (connection.IsReadOnly()) {
                throw SqliteError(SQLITE_READONLY, "opening \"" + file.string() +
                                                       "\": the file or its folder can only be read");
            }
            const bool isEmpty = CheckIsStoreOrEmpty(connection);
            EnableWriteAheadLog(connection);
            if (isEmpty) CreateSchema(connection);
            PreferenceDatabase database(std::move(connection));
            PreferenceMap values = LoadAll(database.m_Connection);
            SetCheckpointOnClose(database.m_Connection, true);
            return Opened{std::move(database), std::move(values)};
        });
    });
}

PreferenceMap PreferenceDatabase::ReadValues(const std::filesystem::path& file) {
    const auto read = [&](SqliteConnection::Access access) {
        return RetryingWhileLocked([&] {
            return BlamingTheFileForDamage([&] {
                SqliteConnection connection = SqliteConnection::Open(file, access);
                sqlite3_busy_timeout(connection.Handle(), kBusyTimeoutMilliseconds);
                if (CheckIsStoreOrEmpty(connection)) return PreferenceMap();
                return LoadAll(connection);
            });
        });
    };
    try {
        return read(SqliteConnection::Access::ReadOnly);
    } catch (const SqliteError& error) {
        // Reading a store in write-ahead mode needs its shared-memory index, which a read-only folder or a
        // full disk may not let SQLite create. With no commits in a log beside it, the file alone is the
        // whole store, and nobody can be writing to it when not even that index can be made.
        std::filesystem::path log = file;
        log += "-wal";
        std::error_code missing;
        const std::uintmax_t logSize = std::filesystem::file_size(log, missing);
        if (IsLock(error.Code()) || (!missing && logSize > 0)) throw;
        return read(SqliteConnection::Access::ReadOnlyUnchanging);
    }
}

PreferenceDatabase::PreferenceDatabase(SqliteConnection connection)
    : m_Connection(std::move(connection)),
      m_Begin(m_Connection.Prepare("BEGIN IMMEDIATE", true)),
      m_Commit(m_Connection.Prepare("COMMIT", true)),
      m_Rollback(m_Connection.Prepare("ROLLBACK", true)),
      m_Upsert(
          m_Connection.Prepare("INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
                               "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                               true)),
      m_Delete(m_Connection.Prepare("DELETE FROM preferences WHERE key = ?1", true)),
      m_DeleteAll(m_Connection.Prepare("DELETE FROM preferences", true)),
      m_Checkpoint(m_Connection.Prepare("PRAGMA wal_checkpoint(PASSIVE)", true)) {}

PreferenceMap PreferenceDatabase::LoadAll(SqliteConnection& connection) {
    PreferenceMap values;
    SqliteStatement rows = connection.Prepare("SELECT key, type, value FROM preferences");
    while (rows.Step()) {
        std::string key(rows.ColumnText(0));
        PreferenceValue value = ReadValue(rows, key);
        values.emplace(std::move(key), std::move(value));
    }
    return values;
}

void PreferenceDatabase::Write(const PreferenceMap& values, const PreferenceKeySet& changedKeys,
                               bool clearFirst) {
    m_Begin.Run();
    try {
        if (clearFirst) m_DeleteAll.Run();
        for (const std::string& key : changedKeys) {
            const auto found = values.find(key);
            if (found == values.end()) {
                m_Delete.BindText(1, key);
                m_Delete.Run();
            } else {
                m_Upsert.BindText(1, key);
                BindValue(m_Upsert, found->second);
                m_Upsert.Run();
            }
        }
        m_Commit.Run();
    } catch (...) {
        // SQLite may already have rolled back on its own (disk full, I/O error).
        if (m_Connection.InTransaction()) m_Rollback.Run();
        throw;
    }
}

void PreferenceDatabase::Checkpoint() {
    m_Checkpoint.Run();
}

bool PreferenceDatabase::FileHasMoved() const {
    int moved = 0;
    if (sqlite3_file_control(m_Connection.Handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return false;
    return moved != 0;
}

}  // namespace engine
