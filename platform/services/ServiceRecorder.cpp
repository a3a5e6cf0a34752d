/*
 * Turns each service call into one JSON record and hands it to the outbox. Both public methods
 * meet in Write, which adds the game time and the session id; an accepted call passes an empty
 * reason.
 */
#include "platform/services/ServiceRecorder.h"

namespace platform {

ServiceRecorder::ServiceRecorder(const std::filesystem::path& dataDirectory, std::string_view service,
                                 std::string sessionId, Clock gameTime, bool recording)
    : m_Outbox(dataDirectory, service),
      m_SessionId(std::move(sessionId)),
      m_GameTime(std::move(gameTime)),
      m_Recording(recording) {}

void ServiceRecorder::Accepted(std::string_view call, nlohmann::json args) {
    Write(call, std::move(args), "accepted", {});
}

void ServiceRecorder::NotAccepted(std::string_view call, nlohmann::json args, std::string_view outcome,
                                  std::string_view reason) {
    Write(call, std::move(args), outcome, reason);
}

void ServiceRecorder::Write(std::string_view call, nlohmann::json args, std::string_view outcome,
                            std::string_view reason) {
    // Returning first means that a disabled recorder neither asks the clock nor touches the
    // outbox.
    if (!m_Recording) return;
    // Without a clock the time is 0. Null args, as from a caller passing {}, are stored as an
    // empty object, so "args" is an object even then.
    nlohmann::json record = {{"time", m_GameTime ? m_GameTime() : 0.0},
                             {"session", m_SessionId},
                             {"call", call},
                             {"args", args.is_null() ? nlohmann::json::object() : std::move(args)},
                             {"outcome", outcome}};
    if (!reason.empty()) record["reason"] = reason;
    m_Outbox.Append(std::move(record));
}

}  // namespace platform
