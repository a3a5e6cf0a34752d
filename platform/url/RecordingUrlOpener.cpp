/*
 * Appends each URL to an outbox under the data directory, as an entry with one "url" field.
 */
#include "platform/url/RecordingUrlOpener.h"

namespace platform {

RecordingUrlOpener::RecordingUrlOpener(const std::filesystem::path& dataDirectory)
    : m_Outbox(dataDirectory, "url_opener") {}

void RecordingUrlOpener::Open(std::string_view url) {
    m_Outbox.Append({{"url", std::string(url)}});
}

}  // namespace platform
