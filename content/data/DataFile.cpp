/*
 * Turns a data file into text, a parsed object or a list of entries, and builds the messages for
 * what goes wrong on the way. A failed step appends to the caller's error list and returns an
 * empty result, so errors from several calls gather in one list. ReadDataList goes through
 * ParseDataObject and adds its own error only when the object itself was good.
 */
#include "content/data/DataFile.h"

#include "engine/json/JsonUtility.h"
#include "engine/log/Logger.h"
#include "engine/resources/Resources.h"

namespace content {

std::optional<std::string> ReadDataText(const engine::Resources& resources, std::string_view file,
                                        DataErrors& errors) {
    std::optional<std::string> text = resources.ReadText(file);
    if (!text) errors.push_back(std::string(file) + ": cannot be read");
    return text;
}

std::optional<nlohmann::json> ParseDataObject(std::string_view text, std::string_view file,
                                              DataErrors& errors) {
    auto [json, parsed] = engine::detail::ParseJsonText(text);
    if (!parsed) {
        errors.push_back(std::string(file) + ": " + parsed.Error());
        return std::nullopt;
    }
    if (!json.is_object()) {
        errors.push_back(std::string(file) + ": expected an object, got " +
                         std::string(engine::detail::JsonTypeDescription(json)));
        return std::nullopt;
    }
    // A structured binding is not moved implicitly on return, so without the move the whole
    // document would be copied.
    return std::move(json);
}

std::vector<nlohmann::json> ReadDataList(std::string_view text, std::string_view file,
                                         std::string_view listKey, DataErrors& errors) {
    const std::optional<nlohmann::json> object = ParseDataObject(text, file, errors);
    if (!object) return {};
    const auto list = object->find(std::string(listKey));
    if (list == object->end() || !list->is_array()) {
        errors.push_back(std::string(file) + ": expected an array \"" + std::string(listKey) + "\"");
        return {};
    }
    // The entries are copied out because `object` ends with this call.
    return std::vector<nlohmann::json>(list->begin(), list->end());
}

std::string EntryError(std::string_view file, std::size_t index, std::string_view name,
                       std::string_view problem) {
    // The index is printed as passed, with no offset: index 0 reads "entry 0".
    std::string message = std::string(file) + ": entry " + std::to_string(index);
    if (!name.empty()) message += " \"" + std::string(name) + "\"";
    return message + ": " + std::string(problem);
}

std::string EntryName(const nlohmann::json& entry, std::string_view key) {
    // An entry that is no object, lacks the key or holds a non-string there gives an empty name,
    // which EntryError then leaves out.
    if (!entry.is_object()) return {};
    const auto found = entry.find(std::string(key));
    if (found == entry.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

void LogDataErrors(engine::Logger& log, const DataErrors& errors) {
    for (const std::string& error : errors)
        log.Error(error);
}

}  // namespace content
