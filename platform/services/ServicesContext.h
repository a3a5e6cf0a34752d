#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/dispatch/MainThreadDispatcher.h"
#include "engine/log/Logger.h"
#include "engine/net/WebRequests.h"
#include "platform/services/ServiceRecorder.h"
#include "platform/services/ServicesSettings.h"

namespace platform {

// What every service stand-in is made with: where its outbox goes, the shared settings, the session it
// reports under, the game clock for its records, and the engine's dispatcher and web requests. The
// referenced objects outlive the stand-ins (the engine owns all of them).
struct ServicesContext {
    std::filesystem::path dataDirectory;
    const ServicesSettings& settings;
    std::string sessionId;
    ServiceRecorder::Clock gameTime;
    engine::MainThreadDispatcher& dispatcher;
    engine::net::WebRequests& web;
    engine::Logger& log;

    ServiceRecorder Recorder(std::string_view service) const {
        return ServiceRecorder(dataDirectory, service, sessionId, gameTime,
                               settings.Bool("outboxes.enabled", true));
    }
};

}  // namespace platform
