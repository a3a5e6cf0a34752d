/*
 * Prints and changes the entries of the preference store. Clearing and setting take the folder's
 * instance lock, open a store, change it and save; dumping and getting read the entries straight
 * from the file without that lock. Every entry that is printed goes through `EntryJson`, so `set`,
 * `get` and `dump` show the same form.
 */
#include "app/prefs/PrefsCommand.h"

#include <charconv>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runtime/DataDirectory.h"
#include "app/runtime/ExitStatus.h"
#include "app/runtime/InstanceLock.h"
#include "engine/json/JsonText.h"
#include "engine/log/Logger.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

namespace {

using Entry = engine::PreferenceStore::Entry;

// The float as it was written ("0.1", not the double nearest to the float).
double ShortestDecimal(float value) {
    char text[32];
    // Without a precision, to_chars writes the fewest digits that still read back as the same
    // float, and these are then parsed as a double. Widening 0.1f directly would print
    // 0.10000000149011612; this way it prints 0.1.
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    // Falls back to plain widening, which keeps the value but may print more digits.
    if (error != std::errc()) return value;
    double shortest = value;
    std::from_chars(text, end, shortest);
    return shortest;
}

nlohmann::json EntryJson(const Entry& entry) {
    using Type = engine::PreferenceStore::ValueType;
    switch (entry.type) {
        case Type::Int:
            return {{"type", "int"}, {"value", std::get<int>(entry.value)}};
        case Type::Float:
            return {{"type", "float"}, {"value", ShortestDecimal(std::get<float>(entry.value))}};
        case Type::String:
            return {{"type", "string"}, {"value", std::get<std::string>(entry.value)}};
    }
    // Reached only for a type value outside the three above.
    return nullptr;
}

// JSON has no form for bytes that are not UTF-8; they print as U+FFFD, and the reader is told which entry
// does not show exactly what the store holds.
void WarnAboutInvalidText(const Entry& entry, std::ostream& err) {
    // Null for a number, in which case the key alone is checked.
    const std::string* text = std::get_if<std::string>(&entry.value);
    if (engine::IsValidUtf8(entry.key) && (text == nullptr || engine::IsValidUtf8(*text))) return;
    err << "lockup: the key or value of " << engine::DumpJsonText(entry.key)
        << " is not valid UTF-8; its invalid bytes are shown as U+FFFD\n";
}

int Clear(const std::filesystem::path& folder, const std::filesystem::path& file, std::ostream& err) {
    try {
        // Taken before the store is opened and, being declared first, released after the store is
        // destroyed, so that loading, changing and saving all happen under the lock.
        const InstanceLock lock(folder);
        engine::Logger log;
        engine::PreferenceStore store(file, log);
        store.DeleteAll();
        store.Save();
    } catch (const DataDirectoryInUseError& error) {
        err << "lockup: " << error.what() << "; close it before clearing its preferences\n";
        return kExitDataDirectoryInUse;
    }
    return 0;
}

// Writes one entry, replacing a value of any type under the key, and prints it as `get` would, read back from
// the file so that a store that could not be written is not reported as changed.
int Set(const PrefsOptions& options, const std::filesystem::path& folder, const std::filesystem::path& file,
        std::ostream& out, std::ostream& err) {
    try {
        // Held until the end of this block, so the reading back below runs after the lock and the
        // store are gone and sees what the file holds.
        const InstanceLock lock(folder);
        engine::Logger log;
        engine::PreferenceStore store(file, log);
        // The type held by the option picks the setter, and with it the type the entry is stored
        // as.
        if (const int* number = std::get_if<int>(&options.value)) {
            store.SetInt(options.key, *number);
        } else if (const float* real = std::get_if<float>(&options.value)) {
            store.SetFloat(options.key, *real);
        } else {
            store.SetString(options.key, std::get<std::string>(options.value));
        }
        store.Save();
    } catch (const DataDirectoryInUseError& error) {
        err << "lockup: " << error.what() << "; close it before changing its preferences\n";
        return kExitDataDirectoryInUse;
    }
    try {
        for (const Entry& entry : engine::PreferenceStore::ReadEntries(file)) {
            // Variants of different types compare as unequal, so an int 1 still in the file does
            // not pass for a float 1 that was to be written.
            if (entry.key != options.key || entry.value != options.value) continue;
            out << engine::DumpJsonText(nlohmann::json{{entry.key, EntryJson(entry)}}) << "\n";
            return 0;
        }
    } catch (const std::exception& error) {
        err << "lockup: the preference store '" << file.string() << "' cannot be read: " << error.what()
            << "\n";
        return 1;
    }
    // No entry had both the key and the new value, so the change did not reach the file.
    err << "lockup: " << options.key << " could not be written to '" << file.string() << "'\n";
    return 1;
}

}  // namespace

int RunPrefsCommand(const PrefsOptions& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path folder = ResolveDataDirectory(options.dataDirectory);
    const std::filesystem::path file = folder / engine::Engine::kPreferencesFileName;
    // The two changing actions leave here, before the file is read for printing.
    if (options.action == PrefsOptions::Action::Clear) return Clear(folder, file, err);
    if (options.action == PrefsOptions::Action::Set) return Set(options, folder, file, out, err);

    std::vector<Entry> entries;
    try {
        entries = engine::PreferenceStore::ReadEntries(file);
    } catch (const std::exception& error) {
        err << "lockup: the preference store '" << file.string() << "' cannot be read: " << error.what()
            << "\n";
        return 1;
    }
    if (options.action == PrefsOptions::Action::Dump) {
        // Starts as an object because a default json value is null; a store without entries thus
        // stays an empty object.
        nlohmann::json all = nlohmann::json::object();
        for (const Entry& entry : entries) {
            WarnAboutInvalidText(entry, err);
            // The json object keeps its keys sorted, so the output follows the alphabet and not
            // the order of the entries.
            all[entry.key] = EntryJson(entry);
        }
        out << engine::DumpJsonText(all) << "\n";
        return 0;
    }
    for (const Entry& entry : entries) {
        if (entry.key != options.key) continue;
        WarnAboutInvalidText(entry, err);
        out << engine::DumpJsonText(nlohmann::json{{entry.key, EntryJson(entry)}}) << "\n";
        return 0;
    }
    // Falls through to here when the key is not in the store: the status is 1 and nothing is
    // printed, which sets it apart from an entry with an empty value.
    return 1;
}

}  // namespace app
