/*
 * Sets up three engine services from one optional JSON file. The file is read once, each section
 * is turned into settings, and the warnings gathered on the way are logged together before the
 * services are registered. The ad client and the consent client are linked through the preference
 * store: the first has it asked for permission, the second is given it to work with.
 */
#include "app/runtime/AdServices.h"

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "platform/ads/AdClient.h"
#include "platform/consent/ConsentClient.h"
#include "platform/consent/TcfConsentStore.h"
#include "platform/tracking/TrackingAuthorization.h"

namespace app {

namespace {
nlohmann::json ReadServicesOverrides(engine::Engine& engine, const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return nlohmann::json::object();
    // With exceptions off, a syntax error gives a discarded value, which the check below treats
    // like a wrong top-level type such as an array.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine.log().Warning("'" + file.string() +
                             "' is not a JSON object; the services keep their defaults");
        return nlohmann::json::object();
    }
    return parsed;
}

nlohmann::json Section(const nlohmann::json& services, const char* name) {
    const auto found = services.find(name);
    return found == services.end() ? nlohmann::json() : *found;
}
}  // namespace

void RegisterAdServices(engine::Engine& engine, const std::filesystem::path& dataDirectory,
                        std::uint64_t seed) {
    const std::filesystem::path file = dataDirectory / "services.json";
    const nlohmann::json services = ReadServicesOverrides(engine, file);
    std::vector<std::string> warnings;
    auto ads = platform::ads::AdClientSettings::FromJson(Section(services, "ads"), warnings);
    auto consent = platform::consent::ConsentClientSettings::FromJson(Section(services, "consent"), warnings);
    auto tracking =
        platform::tracking::TrackingAuthorization::FromJson(Section(services, "tracking"), warnings);
    for (const std::string& warning : warnings)
        engine.log().Warning(file.string() + ": " + warning);

    engine::PreferenceStore& prefs = engine.prefs();
    // The callback builds a fresh TcfConsentStore on each call, so the answer is not frozen at
    // registration. It holds the preferences by reference, so they must outlive the client.
    engine.services().Register(std::make_unique<platform::ads::AdClient>(
        std::move(ads), dataDirectory,
        [&prefs] { return platform::consent::TcfConsentStore(prefs).MayPersonalize(); },
        static_cast<unsigned>(seed)));
    engine.services().Register(std::make_unique<platform::consent::ConsentClient>(
        std::move(consent), prefs, engine.dispatcher(), dataDirectory));
    engine.services().Register(std::make_unique<platform::tracking::TrackingAuthorization>(tracking));
}

}  // namespace app
