#include "app/prefs/PrefsCommand.h"

#include <charconv>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runtime/DataDirectory.h"
#include "engine/log/Logger.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

namespace {

// The float as it was written ("0.1", not the double nearest to the float).
double ShortestDecimal(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    if (error != std::errc()) return value;
    double shortest = value;
    std::from_chars(text, end, shortest);
    return shortest;
}

nlohmann::json EntryJson(const engine::PreferenceStore::Entry& entry) {
    using Type = engine::PreferenceStore::ValueType;
    switch (entry.type) {
        case Type::Int:
            return {{"type", "int"}, {"value", std::get<int>(entry.value)}};
        case Type::Float:
            return {{"type", "float"}, {"value", ShortestDecimal(std::get<float>(entry.value))}};
        case Type::String:
            return {{"type", "string"}, {"value", std::get<std::string>(entry.value)}};
    }
    return nullptr;
}

}  // namespace

int RunPrefsCommand(const PrefsOptions& options, std::ostream& out) {
    const std::filesystem::path file =
        ResolveDataDirectory(options.dataDirectory) / engine::Engine::kPreferencesFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (options.action == PrefsOptions::Action::Dump) out << "{}\n";
        return options.action == PrefsOptions::Action::Get ? 1 : 0;
    }

    engine::Logger log;
    engine::PreferenceStore store(file, log);
    switch (options.action) {
        case PrefsOptions::Action::Dump: {
            nlohmann::json all = nlohmann::json::object();
            for (const auto& entry : store.Entries())
                all[entry.key] = EntryJson(entry);
            out << all.dump() << "\n";
            return 0;
        }
        case PrefsOptions::Action::Get: {
            for (const auto& entry : store.Entries()) {
                if (entry.key != options.key) continue;
                out << nlohmann::json{{entry.key, EntryJson(entry)}}.dump() << "\n";
                return 0;
            }
            return 1;
        }
        case PrefsOptions::Action::Clear:
            store.DeleteAll();
            store.Save();
            return 0;
    }
    return 0;
}

}  // namespace app
