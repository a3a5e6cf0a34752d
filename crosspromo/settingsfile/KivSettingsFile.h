#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "crosspromo/records/KIV_Data.h"

// The local settings file: a KIV_Data record in .NET's binary serialisation, as installs of the earlier
// game left it behind.
namespace kiv {

inline constexpr const char* kSettingsFileName = "KIV_SettingsFile.kiv";

struct SettingsFileRead {
    std::optional<KIV_Data> data;
    std::string error;  // why the file is missing or unreadable; empty when data holds a value
};

struct SettingsGraphRead {
    std::optional<nlohmann::ordered_json> graph;  // the record's JSON form, nulls kept
    std::string error;
};

// A file that cannot be read is reported with its reason, never half-read.
SettingsFileRead ReadSettingsFile(const std::filesystem::path& file);
SettingsGraphRead ReadSettingsGraph(const std::filesystem::path& file);

// Writes the whole file under a temporary name beside it and renames it into place, so a failed write
// leaves the previous file as it was. Returns the reason on failure, "" on success.
std::string WriteSettingsFile(const std::filesystem::path& file, const KIV_Data& data);
// The same from the record's JSON form (see crosspromo/nrbf/KivGraphForm.h); JSON of the wrong shape
// writes nothing and returns the key at fault.
std::string WriteSettingsGraph(const std::filesystem::path& file, const nlohmann::ordered_json& graph);

}  // namespace kiv
