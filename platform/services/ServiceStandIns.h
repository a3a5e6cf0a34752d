#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace platform {

// The device as the services see it: an identifier made once per install and kept in the data directory.
struct Device {
    std::string uniqueIdentifier;
};

// Loads the services settings (the shipped file under the assets, then the data directory's services.json)
// and registers every outside-service stand-in with the engine's services: Device, ServicesSettings, the
// Firebase app, Remote Config, Analytics, Crashlytics and Messaging, GameAnalytics, AppsFlyer, the review
// manager and the permission service. They report under one fresh session id.
void RegisterServiceStandIns(engine::Engine& engine, const std::filesystem::path& dataDirectory);

}  // namespace platform
