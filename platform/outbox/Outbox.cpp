#include "platform/outbox/Outbox.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/json/JsonText.h"

namespace platform {

namespace {
std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
}  // namespace

Outbox::Outbox(const std::filesystem::path& dataDirectory, std::string_view service)
    : m_File(dataDirectory / "outbox" / (std::string(service) + ".jsonl")) {}

bool Outbox::Append(nlohmann::json record) {
    record["sent_at"] = UtcTimestamp();
    const std::string line = engine::DumpJsonText(record) + "\n";
    std::lock_guard lock(m_Mutex);
    std::error_code error;
    std::filesystem::create_directories(m_File.parent_path(), error);
    std::ofstream file(m_File, std::ios::app | std::ios::binary);
    if (!file) return false;
    file << line;
    return static_cast<bool>(file.flush());
}

}  // namespace platform
