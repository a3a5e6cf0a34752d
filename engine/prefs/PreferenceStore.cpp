/*
 * Serves typed settings from a map in memory and writes only the differences to SQLite, in
 * batches. Setters and deletes change m_Values and note the key in m_ChangedKeys, or set
 * m_ClearPending; Commit hands all three to the database and forgets the pending changes only once
 * the write has succeeded. Opening decides how the session runs: on the file itself, on a fresh
 * file after a damaged one was moved aside, or in memory alone. An empty m_Database stands for
 * that last case, so code that reaches for the file checks it first.
 */
#include "engine/prefs/PreferenceStore.h"

#include <bit>
#include <cstdint>
#include <system_error>
#include <utility>

#include "engine/prefs/UnreadableFile.h"

namespace engine {

namespace {

// Floats compare by bit pattern, so writing the same NaN again is not a change and -0.0 replacing 0.0 is one.
bool SameValue(const PreferenceValue& left, const PreferenceValue& right) {
    // Different types count as a change even when the numbers agree: int 1 and float 1.0 differ.
    // This check also keeps the std::get<float> below from throwing.
    if (left.index() != right.index()) return false;
    if (const float* real = std::get_if<float>(&left)) {
        return std::bit_cast<std::uint32_t>(*real) == std::bit_cast<std::uint32_t>(std::get<float>(right));
    }
    return left == right;
}

PreferenceStore::ValueType TypeOf(const PreferenceValue& value) {
    if (std::holds_alternative<int>(value)) return PreferenceStore::ValueType::Int;
    if (std::holds_alternative<float>(value)) return PreferenceStore::ValueType::Float;
    return PreferenceStore::ValueType::String;
}

// Copies in map order, which is what makes the entry lists come out sorted by key.
std::vector<PreferenceStore::Entry> EntriesOf(const PreferenceMap& values) {
    std::vector<PreferenceStore::Entry> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values)
        entries.push_back({key, TypeOf(value), value});
    return entries;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Logger& log)
    : m_File(std::move(file)), m_Log(log) {
    // Assigned in the body, when every member exists, because OpenDatabase also fills m_Database
    // and logs through m_Log.
    m_Values = OpenDatabase();
}

PreferenceStore::~PreferenceStore() {
    // Members are destroyed after this body, so the database is still open for the last write.
    Commit();
}

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    // get_if gives null for another type, so a getter sees a missing key and a mistyped one alike.
    // The pointer leads into m_Values and holds only until that entry is replaced or erased.
    return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Storing the value a key already has returns before MarkChanged, so code that sets the same 5
// every frame causes no disk writes. Storing 5.0f over the int 5 does count and replaces the type
// too.
void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) {
        m_Values.emplace(std::string(key), std::move(value));
    } else if (SameValue(found->second, value)) {
        return;
    } else {
        found->second = std::move(value);
    }
    MarkChanged(key);
}

void PreferenceStore::MarkChanged(std::string_view key) {
    // Looking first avoids building a std::string for a key that is already marked.
    if (!m_ChangedKeys.contains(key)) m_ChangedKeys.emplace(key);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return m_Values.find(key) != m_Values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) return;
    m_Values.erase(found);
    // A key that is marked but absent from m_Values is how Write knows to delete its row.
    MarkChanged(key);
}

void PreferenceStore::DeleteAll() {
    // With nothing in memory and nothing pending, the file is already empty.
    if (m_Values.empty() && m_ChangedKeys.empty()) return;
    m_Values.clear();
    // The clear covers every row, so older marks are no longer needed. Keys set afterwards are
    // marked again: DeleteAll followed by SetInt("a", 1) commits as an emptied table plus the one
    // row "a".
    m_ChangedKeys.clear();
    m_ClearPending = true;
}

void PreferenceStore::Save() {
    Commit();
}

void PreferenceStore::Commit() {
    if (m_ChangedKeys.empty() && !m_ClearPending) return;
    // Checked before each write, since SQLite would go on writing to the old file. The reopening
    // can fail and leave m_Database empty, hence the test that follows it.
    if (m_Database && m_Database->FileHasMoved()) WriteMovedFileAgain();
    if (!m_Database) return;
    try {
        m_Database->Write(m_Values, m_ChangedKeys, m_ClearPending);
    } catch (const SqliteError& error) {
        ReportCommitFailure(error.what());
        return;
    }
    // Reached only when the transaction went through. After a failure the same keys and clear flag
    // are still pending, together with whatever changes by the next commit.
    m_ChangedKeys.clear();
    m_ClearPending = false;
    // A remembered error means earlier saving failed, so the recovery is logged once. Clearing the
    // text lets the same error be reported again should it return.
    if (!m_LastCommitError.empty()) {
        m_Log.Log("Preferences are being saved to '" + m_File.string() + "' again");
        m_LastCommitError.clear();
    }
}

void PreferenceStore::Checkpoint() {
    Commit();
    // Tested after Commit, which may itself have dropped the database while replacing a moved
    // file.
    if (!m_Database) return;
    try {
        m_Database->Checkpoint();
    } catch (const SqliteError& error) {
        ReportCommitFailure(error.what());
    }
}

std::vector<PreferenceStore::Entry> PreferenceStore::Entries() const {
    return EntriesOf(m_Values);
}

std::vector<PreferenceStore::Entry> PreferenceStore::ReadEntries(const std::filesystem::path& file) {
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and is not mistaken for an empty store.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return {};
    return EntriesOf(PreferenceDatabase::ReadValues(file));
}

PreferenceMap PreferenceStore::OpenDatabase() {
    std::error_code ignored;  // a folder that cannot be made shows up as a file that cannot be opened
    if (m_File.has_parent_path()) std::filesystem::create_directories(m_File.parent_path(), ignored);

    std::string reason;
    try {
        PreferenceDatabase::Opened opened = PreferenceDatabase::Open(m_File);
        m_Database.emplace(std::move(opened.database));
        // The explicit move is needed because a member of a local is not moved by a plain return.
        return std::move(opened.values);
    } catch (const UnreadableStoreError& error) {
        reason = error.what();
    } catch (const SqliteError& error) {
        // This error does not blame the contents, so the file must not be moved aside.
        return ReadWithoutSaving(error.what());
    }

    // From here on the file is to blame. If it has vanished in the meantime there is nothing to
    // move aside, and the session runs in memory.
    if (!std::filesystem::exists(std::filesystem::symlink_status(m_File, ignored))) {
        ReportNotSaving(reason);
        return {};
    }
    std::filesystem::path kept;
    try {
        kept = MoveAsideUnreadableFile(m_File);
    } catch (const std::filesystem::filesystem_error& error) {
        ReportNotSaving(reason + "; moving it aside failed: " + error.what());
        return {};
    }
    m_Log.Warning("Preference file '" + m_File.string() + "' could not be read (" + reason +
                  "); it was kept as '" + kept.string() + "' and a fresh store was started");

    // The path is free now, so this normally creates an empty store. Any failure ends in
    // memory-only mode, without moving a second file aside.
    try {
        PreferenceDatabase::Opened opened = PreferenceDatabase::Open(m_File);
        m_Database.emplace(std::move(opened.database));
        return std::move(opened.values);
    } catch (const std::exception& error) {
        ReportNotSaving(error.what());
        return {};
    }
}

void PreferenceStore::WriteMovedFileAgain() {
    m_Log.Error("Preference file '" + m_File.string() +
                "' was deleted or replaced while in use; writing every preference to a new file there");
    // Closes the connection to the old file first. If reopening fails, m_Database stays empty and
    // the pending changes wait in memory.
    m_Database.reset();
    // Whatever a replacing file holds is older than the values in memory, so it is overwritten.
    OpenDatabase();
    // The new file needs everything, not just recent changes: with three values in memory and one
    // pending, all three are marked, and the clear removes rows a replacing file brought along.
    m_ClearPending = true;
    for (const auto& [key, value] : m_Values)
        MarkChanged(key);
}

// The file is fine as far as anyone knows, only it cannot be written now: the player keeps what it holds for
// this session, and the file keeps every byte.
PreferenceMap PreferenceStore::ReadWithoutSaving(const std::string& reason) {
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(m_File, ignored))) {
        ReportNotSaving(reason);
        return {};
    }
    try {
        // The values come through a separate read-only connection and m_Database stays empty, so
        // later commits return without touching the file.
        PreferenceMap values = PreferenceDatabase::ReadValues(m_File);
        ReportNotSaving(reason + "; the values stored there are used, and changes are kept in memory only");
        return values;
    } catch (const std::exception& readError) {
        ReportNotSaving(reason + "; reading the file failed too (" + readError.what() +
                        "), so it is left as it is and this session starts from defaults");
        return {};
    }
}

// Only logs. What actually stops the saving is that m_Database was left empty.
void PreferenceStore::ReportNotSaving(const std::string& reason) {
    m_Log.Error("Preferences cannot be saved to '" + m_File.string() + "' this session: " + reason);
}

void PreferenceStore::ReportCommitFailure(const std::string& reason) {
    // Compares with the last text alone: a disk that stays full for 600 commits gives one line,
    // while a different error in between is logged and remembered instead.
    if (reason == m_LastCommitError) return;
    m_LastCommitError = reason;
    m_Log.Error("Saving preferences to '" + m_File.string() + "' failed (" + reason +
                "); the changes are kept in memory and the next commit tries again");
}

}  // namespace engine
