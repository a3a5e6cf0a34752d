#pragma once

#include <cstdint>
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
// manager, the permission service, the ad client, the consent client and the app-tracking status. They
// report under one fresh session id; `seed` draws the ad client's fills unless its settings name a seed.
void RegisterServiceStandIns(engine::Engine& engine, const std::filesystem::path& dataDirectory,
                             std::uint64_t seed);

}  // namespace platform
