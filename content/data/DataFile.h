#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Logger;
class Resources;
}  // namespace engine

namespace content {

// What went wrong reading the game's data files, one message per problem, each naming the file and, for a
// list, the entry; the good entries are kept.
using DataErrors = std::vector<std::string>;

// The text of a file below the assets folder, or an error naming it.
std::optional<std::string> ReadDataText(const engine::Resources& resources, std::string_view file,
                                        DataErrors& errors);

// Reads `file` and hands its text to `apply` (text -> DataErrors); a file that cannot be read is the one
// error, and nothing is applied.
template <class Apply>
DataErrors ApplyDataFile(const engine::Resources& resources, std::string_view file, Apply apply) {
    DataErrors errors;
    if (const auto text = ReadDataText(resources, file, errors)) return apply(*text);
    return errors;
}

// The parsed object of a data file's text, or an error naming the file and where parsing stopped.
std::optional<nlohmann::json> ParseDataObject(std::string_view text, std::string_view file,
                                              DataErrors& errors);

// The entries of the array under `listKey` of a data file's object; empty, with an error, when it has none.
std::vector<nlohmann::json> ReadDataList(std::string_view text, std::string_view file,
                                         std::string_view listKey, DataErrors& errors);

// "auctions/catalogue.json: entry 3 \"Harbour Lockers\": unknown site \"Site 9\"". The name is left out
// when the entry has none yet.
std::string EntryError(std::string_view file, std::size_t index, std::string_view name,
                       std::string_view problem);

// The entry's "name"-like key as written, for error messages before the entry is read.
std::string EntryName(const nlohmann::json& entry, std::string_view key);

// Each error as an error line of the engine's log.
void LogDataErrors(engine::Logger& log, const DataErrors& errors);

}  // namespace content
