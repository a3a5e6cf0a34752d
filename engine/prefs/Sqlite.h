#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A failed SQLite call: the SQLite result code and a message that says what was being done.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), m_Code(code) {}

    // The primary result code (SQLITE_BUSY, SQLITE_CORRUPT...), without the extended bits.
    int Code() const { return m_Code & 0xff; }

private:
    int m_Code;
};

// One prepared statement: bind, then Run, or Step through the rows and Reset.
class SqliteStatement {
public:
    void BindInt64(int index, std::int64_t value);
    void BindText(int index, std::string_view value);

    // True while a row is available; false once the statement is done. Throws SqliteError on failure.
    bool Step();
    // Runs the statement to the end, ignoring any rows, then resets it and clears its bindings for the next
    // use.
    void Run();
    void Reset();

    int ColumnType(int index) const;
    std::int64_t ColumnInt64(int index) const;
    // Valid until the next Step or Reset.
    std::string_view ColumnText(int index) const;

private:
    friend class SqliteConnection;
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    explicit SqliteStatement(sqlite3_stmt* statement) : m_Handle(statement) {}

    void Check(int resultCode, std::string_view action) const;

    std::unique_ptr<sqlite3_stmt, Finalizer> m_Handle;
};

// One open database connection, closed when the object goes.
class SqliteConnection {
public:
    enum class Access {
        ReadWrite,  // creates the file when missing
        ReadOnly,   // never creates or changes anything
        // Read-only without locks or the shared-memory index, for a file in a folder nobody can write to:
        // nobody can be changing it there either.
        ReadOnlyUnchanging,
    };
    static SqliteConnection Open(const std::filesystem::path& file, Access access = Access::ReadWrite);

    // Prepares one statement. `persistent` tells SQLite the statement is kept for a long time.
    SqliteStatement Prepare(std::string_view sql, bool persistent = false);
    // Runs one statement that returns no rows worth reading.
    void Execute(std::string_view sql);
    // Runs one statement and returns the first column of its first row as text ("" when there is no row).
    std::string QueryText(std::string_view sql);
    std::int64_t QueryInt64(std::string_view sql);

    bool InTransaction() const;
    // True when SQLite could only open the file for reading (a read-only file or folder).
    bool IsReadOnly() const;
    sqlite3* Handle() const { return m_Handle.get(); }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    explicit SqliteConnection(sqlite3* connection) : m_Handle(connection) {}

    std::unique_ptr<sqlite3, Closer> m_Handle;
};

}  // namespace engine
