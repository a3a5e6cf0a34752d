/*
 * Wraps SQLite's C handles in owning objects and turns its result codes into SqliteError. A
 * connection prepares statements; a statement is bound, stepped and read, or run to its end and
 * reset for another use. Execute and the Query methods do this with a temporary statement for
 * one-off SQL. Bind indexes count from 1 and column indexes from 0, as in SQLite itself.
 */
#include "engine/prefs/Sqlite.h"

#include <sqlite3.h>

#include <string>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void Throw(sqlite3* connection, int resultCode, std::string_view action) {
    // The connection's message is more specific but describes its latest call, so it must be
    // fetched before another call replaces it. Without a connection only the general text for the
    // code is available.
    const char* detail = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(resultCode);
    throw SqliteError(resultCode, std::string(action) + ": " + detail);
}

// A "file:" URI naming the file, every byte that could be read as URI syntax percent-encoded.
std::string FileUri(const std::filesystem::path& file) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error) absolute = file;
    const std::string path = absolute.string();
    std::string uri = "file:";
    for (const char c : path) {
        // char may be signed, and a negative value would index outside the digit table below.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') ||
                           std::string_view("/-._~").find(c) != std::string_view::npos;
        if (plain) {
            uri.push_back(c);
        } else {
            uri.push_back('%');
            // High half first, then low: '?' is 0x3F, giving 3 and 15, so "%3F".
            uri.push_back(kHexDigits[byte >> 4]);
            uri.push_back(kHexDigits[byte & 0x0F]);
        }
    }
    return uri;
}

}  // namespace

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void SqliteStatement::Check(int resultCode, std::string_view action) const {
    if (resultCode != SQLITE_OK) Throw(sqlite3_db_handle(m_Handle.get()), resultCode, action);
}

void SqliteStatement::BindInt64(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(m_Handle.get(), index, value), "binding a value");
}

void SqliteStatement::BindText(int index, std::string_view value) {
    Check(
        sqlite3_bind_text64(m_Handle.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        "binding a value");
}

bool SqliteStatement::Step() {
    const int resultCode = sqlite3_step(m_Handle.get());
    if (resultCode == SQLITE_ROW) return true;
    if (resultCode == SQLITE_DONE) return false;
    Throw(sqlite3_db_handle(m_Handle.get()), resultCode,
          std::string("running \"") + sqlite3_sql(m_Handle.get()) + "\"");
}

// Runs to the end and discards any rows. The reset happens on failure too, so a statement kept for
// reuse is ready for its next Run.
void SqliteStatement::Run() {
    try {
        while (Step()) {
        }
    } catch (...) {
        Reset();
        throw;
    }
    Reset();
}

void SqliteStatement::Reset() {
    // The result of reset repeats the last step's error, which Step has already reported.
    sqlite3_reset(m_Handle.get());
    // A reset alone keeps the old parameters; clearing them leaves nothing of one write for the
    // next.
    sqlite3_clear_bindings(m_Handle.get());
}

int SqliteStatement::ColumnType(int index) const {
    // Ask before reading the column as another type, since SQLite leaves the answer undefined
    // after a conversion.
    return sqlite3_column_type(m_Handle.get(), index);
}

std::int64_t SqliteStatement::ColumnInt64(int index) const {
    return sqlite3_column_int64(m_Handle.get(), index);
}

// The view points into SQLite's own memory and ends with the next Step or Reset, so copy what must
// last. The text is fetched before its length because fetching may convert the value. NULL reads
// as empty.
std::string_view SqliteStatement::ColumnText(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Handle.get(), index));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(m_Handle.get(), index))};
}

void SqliteConnection::Closer::operator()(sqlite3* connection) const {
    // Unlike sqlite3_close, the v2 call accepts statements that are still alive and finishes
    // closing after the last one is finalized.
    sqlite3_close_v2(connection);
}

SqliteConnection SqliteConnection::Open(const std::filesystem::path& file, Access access) {
    sqlite3* raw = nullptr;
    // Without SQLite's own mutex, a connection and its statements must not be used by two threads
    // at once.
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = file.string();
    switch (access) {
        case Access::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Access::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Access::ReadOnlyUnchanging:
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            // immutable=1 makes SQLite skip locks and change checks, so it suits only a file
            // nobody is writing. The query is added after encoding, so a '?' in the path cannot be
            // taken for its start.
            name = FileUri(file) + "?immutable=1";
            break;
    }
    const int resultCode = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // Owned before the check because SQLite usually hands out a handle even when opening fails,
    // and that one must be closed too.
    SqliteConnection connection(raw);
    if (resultCode != SQLITE_OK) Throw(raw, resultCode, "opening \"" + file.string() + "\"");
    sqlite3_extended_result_codes(raw, 1);
    return connection;
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql, bool persistent) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed, so the SQL need not end in a null byte. The tail is not asked for, so
    // anything after the first statement would go unnoticed.
    const int resultCode = sqlite3_prepare_v3(m_Handle.get(), sql.data(), static_cast<int>(sql.size()),
                                              persistent ? SQLITE_PREPARE_PERSISTENT : 0, &raw, nullptr);
    SqliteStatement statement(raw);
    if (resultCode != SQLITE_OK) Throw(m_Handle.get(), resultCode, "preparing \"" + std::string(sql) + "\"");
    return statement;
}

void SqliteConnection::Execute(std::string_view sql) {
    Prepare(sql).Run();
}

std::string SqliteConnection::QueryText(std::string_view sql) {
    SqliteStatement statement = Prepare(sql);
    // The text is copied out before the statement that owns it is finalized.
    return statement.Step() ? std::string(statement.ColumnText(0)) : std::string();
}

std::int64_t SqliteConnection::QueryInt64(std::string_view sql) {
    SqliteStatement statement = Prepare(sql);
    // No row and a stored 0 give the same result.
    return statement.Step() ? statement.ColumnInt64(0) : 0;
}

bool SqliteConnection::IsReadOnly() const {
    // Worth asking even after a read-write open, because SQLite falls back to read-only when the
    // file is write-protected.
    return sqlite3_db_readonly(m_Handle.get(), "main") == 1;
}

bool SqliteConnection::InTransaction() const {
    // Autocommit is off between BEGIN and the COMMIT or ROLLBACK that ends it, including one
    // SQLite did itself.
    return sqlite3_get_autocommit(m_Handle.get()) == 0;
}

}  // namespace engine
