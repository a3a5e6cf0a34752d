#include "platform/outbox/Outbox.h"

#include <chrono>
#include <ctime>

#include "engine/io/AppendToFile.h"
#include "engine/json/JsonText.h"
#include "engine/loop/Engine.h"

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
    std::string line = engine::DumpJsonText(record) + "\n";
    // After a failed background write each line is tried at once, so a false return is a line really lost,
    // until the disk takes them again.
    if (!engine::Engine::HasInstance() || m_WriteFailed->load()) {
        const bool written = WriteNow(line);
        if (written) m_WriteFailed->store(false);
        return written;
    }
    engine::Engine::Get().fileWriter().Append(m_File, std::move(line),
                                              [failed = m_WriteFailed](bool written) {
                                                  if (!written) failed->store(true);
                                              });
    return true;
}

bool Outbox::WriteNow(const std::string& line) {
    std::lock_guard lock(m_Mutex);
    return engine::AppendToFile(m_File, line);
}

}  // namespace platform
