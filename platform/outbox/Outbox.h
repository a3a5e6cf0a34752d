#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Where a stand-in for an outside service writes what the real service would have received: one JSON object a
// line, appended to "<data>/outbox/<service>.jsonl". Safe to use from the stand-ins' worker threads.
class Outbox {
public:
    Outbox(const std::filesystem::path& dataDirectory, std::string_view service);

    // Adds the record with a "sent_at" UTC timestamp. Returns false (the record is dropped) when the file
    // cannot be written; the caller's service reports that as its own failure.
    bool Append(nlohmann::json record);
    const std::filesystem::path& File() const { return m_File; }

private:
    std::filesystem::path m_File;
    std::mutex m_Mutex;
};

}  // namespace platform
