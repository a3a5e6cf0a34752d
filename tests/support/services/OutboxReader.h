#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// Every record of a service's outbox in the data directory, in order; empty when there is none.
inline std::vector<nlohmann::json> ReadOutbox(const std::filesystem::path& dataDirectory,
                                              std::string_view service) {
    std::vector<nlohmann::json> records;
    std::ifstream in(dataDirectory / "outbox" / (std::string(service) + ".jsonl"));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) records.push_back(nlohmann::json::parse(line));
    }
    return records;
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
