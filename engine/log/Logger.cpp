/*
 * Hands each message to the registered sinks in the order they were added. One mutex guards both
 * the sink list and the enabled switch.
 */
#include "engine/log/Logger.h"

#include <cstdio>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

Logger::Logger() {
    // Without a call to SetSink this one stays, and AddSink adds to it.
    m_Sinks.push_back(StandardErrorSink());
}

void Logger::SetEnabled(bool enabled) {
    std::lock_guard lock(m_Mutex);
    m_Enabled = enabled;
}

bool Logger::IsEnabled() const {
    std::lock_guard lock(m_Mutex);
    return m_Enabled;
}

void Logger::Write(LogLevel level, std::string_view message) {
    // Held while the sinks run, so a sink must not call this logger: std::mutex is not recursive.
    std::lock_guard lock(m_Mutex);
    if (!m_Enabled) return;
    for (const Sink& sink : m_Sinks)
        sink(level, message);
}

void Logger::SetSink(Sink sink) {
    std::lock_guard lock(m_Mutex);
    m_Sinks.clear();
    m_Sinks.push_back(std::move(sink));
}

void Logger::AddSink(Sink sink) {
    std::lock_guard lock(m_Mutex);
    m_Sinks.push_back(std::move(sink));
}

Logger::Sink Logger::StandardErrorSink() {
    return [](LogLevel level, std::string_view message) {
        // A string_view need not end in a null, so the lengths are passed as int precisions.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
    };
}

}  // namespace engine
