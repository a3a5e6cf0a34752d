#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"

namespace testing_support {

// The records of an outbox file, one JSON object a line, in order; none when the file is missing.
inline std::vector<nlohmann::json> ReadOutbox(const std::filesystem::path& file) {
    std::vector<nlohmann::json> records;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) records.push_back(nlohmann::json::parse(line));
    }
    return records;
}

// Every record a service has sent so far: under a running engine its background writer is flushed first.
inline std::vector<nlohmann::json> ReadOutbox(const std::filesystem::path& dataDirectory,
                                              std::string_view service) {
    if (engine::Engine::HasInstance()) engine::Engine::Get().fileWriter().Flush();
    return ReadOutbox(dataDirectory / "outbox" / (std::string(service) + ".jsonl"));
}

// The records of one call, in order.
inline std::vector<nlohmann::json> RecordsOf(const std::vector<nlohmann::json>& records,
                                             std::string_view call) {
    std::vector<nlohmann::json> found;
    for (const auto& record : records) {
        if (record.value("call", "") == call) found.push_back(record);
    }
    return found;
}

}  // namespace testing_support
