#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

// The engine's one logger. Every diagnostic message of the game and the SDK goes through it, and one
// switch turns all of them on or off. Safe to call from any thread: platform stand-ins log from workers.
class Logger {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Logger();

    void SetEnabled(bool enabled);
    bool IsEnabled() const;

    void Log(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);

    // Replaces every sink; the default sink writes to standard error.
    void SetSink(Sink sink);
    void AddSink(Sink sink);

    static Sink StandardErrorSink();

private:
    mutable std::mutex m_Mutex;
    bool m_Enabled = true;
    std::vector<Sink> m_Sinks;
};

}  // namespace engine
