#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/outbox/Outbox.h"

namespace platform {

// What a service stand-in received and what the real service would have done with it, as one outbox line:
// {"time": game seconds, "session": id, "call": name, "args": {...}, "outcome": "accepted" | what happened
// instead, "reason": why (when not accepted)}.
class ServiceRecorder {
public:
    using Clock = std::function<double()>;

    // A recorder that is not `recording` writes nothing (the services settings' "outboxes.enabled": false),
    // so a stand-in skips building its records too.
    ServiceRecorder(const std::filesystem::path& dataDirectory, std::string_view service,
                    std::string sessionId, Clock gameTime, bool recording = true);

    bool IsRecording() const { return m_Recording; }

    void Accepted(std::string_view call, nlohmann::json args);
    // `outcome` names what the service did instead ("dropped", "ignored", "changed", "refused" ...).
    void NotAccepted(std::string_view call, nlohmann::json args, std::string_view outcome,
                     std::string_view reason);

    const std::filesystem::path& File() const { return m_Outbox.File(); }
    const std::string& sessionId() const { return m_SessionId; }

private:
    void Write(std::string_view call, nlohmann::json args, std::string_view outcome, std::string_view reason);

    Outbox m_Outbox;
    std::string m_SessionId;
    Clock m_GameTime;
    bool m_Recording;
};

}  // namespace platform
