/*
 * Copies each line a logger writes into a list that tests can search.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture(engine::Logger& logger) {
    // The sink keeps this object's address, so the capture must outlive the logger's last write.
    logger.SetSink([this](engine::LogLevel level, std::string_view text) {
        m_Lines.push_back({level, std::string(text)});
    });
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const Line& line : m_Lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testing_support
