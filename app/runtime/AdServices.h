#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {
class Engine;
}

namespace app {

// Registers the stand-ins of the ad client, the consent client and the app-tracking status, configured by
// the "ads", "consent" and "tracking" sections of the data directory's services.json (defaults where it or
// a section is absent; a bad value is skipped with a warning).
void RegisterAdServices(engine::Engine& engine, const std::filesystem::path& dataDirectory,
                        std::uint64_t seed);

}  // namespace app
