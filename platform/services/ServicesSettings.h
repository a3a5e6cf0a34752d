#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Logger.h"

namespace platform {

// The settings every stand-in for an outside service reads: fill rates, latencies, failures, URLs. The
// shipped file (assets/settings/Services.json) is overridden key by key by a services.json in the data
// directory, so a tester changes one value without copying the rest. Values are read by dotted path
// ("firebase.dependency_status"); a missing or mistyped value gives the fallback the caller names.
class ServicesSettings {
public:
    static constexpr const char* kOverrideFileName = "services.json";

    explicit ServicesSettings(nlohmann::json values = nlohmann::json::object(),
                              engine::Logger* log = nullptr);

    // A missing or malformed file is skipped with a warning naming it; the other file's values (or the
    // stand-ins' built-in defaults) stay in force. A missing override file is the normal case and is silent.
    static ServicesSettings Load(const std::filesystem::path& shippedFile,
                                 const std::filesystem::path& overrideFile, engine::Logger& log);

    bool Bool(std::string_view path, bool fallback) const;
    double Number(std::string_view path, double fallback) const;
    int Integer(std::string_view path, int fallback) const;
    std::string String(std::string_view path, std::string_view fallback) const;
    std::vector<std::string> Strings(std::string_view path) const;

    const nlohmann::json& values() const { return m_Values; }

private:
    const nlohmann::json* Find(std::string_view path) const;
    void WarnMistyped(std::string_view path, std::string_view expected) const;

    nlohmann::json m_Values;
    engine::Logger* m_Log;
};

}  // namespace platform
