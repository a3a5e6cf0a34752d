#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Where a stand-in for an outside service writes what the real service would have received: one JSON object a
// line, appended to "<data>/outbox/<service>.jsonl". Safe to use from the stand-ins' worker threads.
//
// While an engine runs, the lines go through its background file writer, so no frame waits for the disk;
// they are on disk once the engine pauses or quits, and nothing queued is lost on a normal exit. Without an
// engine each line is written before Append returns.
class Outbox {
public:
    Outbox(const std::filesystem::path& dataDirectory, std::string_view service);

    // Adds the record with a "sent_at" UTC timestamp. Returns false (the record is dropped) when the file
    // cannot be written; after a background write failed, lines are written at once until one succeeds, so
    // that the failure is reported. The caller's service reports it as its own failure.
    bool Append(nlohmann::json record);
    const std::filesystem::path& File() const { return m_File; }

private:
    bool WriteNow(const std::string& line);

    std::filesystem::path m_File;
    std::mutex m_Mutex;
    // Shared with the writes still queued, which may finish after this outbox is gone.
    std::shared_ptr<std::atomic<bool>> m_WriteFailed = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace platform
