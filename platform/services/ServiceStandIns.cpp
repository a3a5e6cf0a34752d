#include "platform/services/ServiceStandIns.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "platform/ads/AdClient.h"
#include "platform/appsflyer/AppsFlyer.h"
#include "platform/consent/ConsentClient.h"
#include "platform/consent/TcfConsentStore.h"
#include "platform/firebase/Crashlytics.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/Messaging.h"
#include "platform/firebase/RemoteConfig.h"
#include "platform/gameanalytics/GameAnalytics.h"
#include "platform/permissions/PermissionService.h"
#include "platform/review/ReviewManager.h"
#include "platform/services/ServicesContext.h"
#include "platform/tracking/TrackingAuthorization.h"

namespace platform {

namespace {
// Draws each digit separately from the system's entropy source, so the result does not depend on
// the seed given to the registration. Sixteen digits carry 64 bits.
std::string RandomHex(std::size_t digits) {
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string text;
    for (std::size_t i = 0; i < digits; ++i)
        text += "0123456789abcdef"[digit(entropy)];
    return text;
}

// The identifier stays the same for an install, as a phone's does; a missing or damaged file gives a new one.
std::string InstallIdentifier(const std::filesystem::path& dataDirectory, engine::Logger& log) {
    const std::filesystem::path file = dataDirectory / "services" / "device_id";
    std::ifstream in(file);
    std::string id;
    // Only the first word of the file and its length are checked: a file holding "abc" is
    // replaced, while any 16 characters without spaces are kept.
    if (in >> id && id.size() == 16) return id;
    id = RandomHex(16);
    std::error_code error;
    // A failure here is not handled on its own, because the file then cannot be opened and the
    // check after the write logs the warning. The new identifier is still returned and serves this
    // run.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::trunc);
    out << id << "\n";
    if (!out) log.Warning("The device identifier could not be kept in " + file.string());
    return id;
}

// Returns a reference into the settings, or to a shared null value when the section is absent.
// That value is static so the reference stays valid after the return.
const nlohmann::json& Section(const ServicesSettings& settings, const char* name) {
    static const nlohmann::json absent;
    const auto found = settings.values().find(name);
    return found == settings.values().end() ? absent : *found;
}

// The ad client, the consent form and the tracking prompt read their sections whole, each value checked
// against its range; what is out of range keeps its default with a warning.
void RegisterAdStandIns(engine::Engine& engine, const ServicesSettings& settings,
                        const std::filesystem::path& dataDirectory, std::uint64_t seed) {
    // The three parsers add to one list, so their warnings are logged together before anything is
    // registered.
    std::vector<std::string> warnings;
    auto ads = ads::AdClientSettings::FromJson(Section(settings, "ads"), warnings);
    auto consent = consent::ConsentClientSettings::FromJson(Section(settings, "consent"), warnings);
    auto tracking = tracking::TrackingAuthorization::FromJson(Section(settings, "tracking"), warnings);
    for (const std::string& warning : warnings)
        engine.log().Warning("services settings: " + warning);

    engine::PreferenceStore& prefs = engine.prefs();
    // The lambda builds a consent store on each call instead of fixing the answer now, so it must
    // not outlive the preferences it refers to. The cast keeps only the low bits of the seed: with
    // a 32-bit unsigned, 4294967301 becomes 5.
    engine.services().Register(std::make_unique<ads::AdClient>(
        std::move(ads), dataDirectory, [&prefs] { return consent::TcfConsentStore(prefs).MayPersonalize(); },
        static_cast<unsigned>(seed)));
    engine.services().Register(std::make_unique<consent::ConsentClient>(std::move(consent), prefs,
                                                                        engine.dispatcher(), dataDirectory));
    engine.services().Register(std::make_unique<tracking::TrackingAuthorization>(tracking));
}
}  // namespace

void RegisterServiceStandIns(engine::Engine& engine, const std::filesystem::path& dataDirectory,
                             std::uint64_t seed) {
    engine::ServiceRegistry& services = engine.services();
    // The registered object is kept by reference, since the context below refers to it and must
    // not point at a temporary.
    const auto& settings = services.Register(std::make_unique<ServicesSettings>(
        ServicesSettings::Load(engine.resources().AssetsRoot() / "settings" / "Services.json",
                               dataDirectory / ServicesSettings::kOverrideFileName, engine.log())));
    services.Register(std::make_unique<Device>(Device{InstallIdentifier(dataDirectory, engine.log())}));
    const ServicesContext context{
        dataDirectory,       settings,     RandomHex(16), [&engine] { return engine.time().time(); },
        engine.dispatcher(), engine.web(), engine.log()};
    services.Register(std::make_unique<firebase::FirebaseApp>(context));
    services.Register(std::make_unique<firebase::RemoteConfig>(context));
    services.Register(std::make_unique<firebase::FirebaseAnalytics>(context));
    services.Register(std::make_unique<firebase::Crashlytics>(context));
    services.Register(std::make_unique<firebase::Messaging>(context));
    services.Register(std::make_unique<gameanalytics::GameAnalytics>(context));
    services.Register(std::make_unique<appsflyer::AppsFlyer>(context));
    services.Register(std::make_unique<review::ReviewManager>(context));
    services.Register(std::make_unique<PermissionService>(context));
    RegisterAdStandIns(engine, settings, dataDirectory, seed);
}

}  // namespace platform
