/*
 * Runs the service's start-up and answers look-ups from its result. The chain fetches four files
 * in a fixed order, because the first one names the two group files, and parses each into
 * kIV_Data_. The whole record is then saved and read back into file_Data_Loaded, which the
 * catalogue look-ups and store links use. Only after that does isInitialized open the ad requests;
 * a failure at any step ends the chain through FailStartup.
 */
#include "crosspromo/service/KIV_Settings.h"

#include "crosspromo/records/RecordJson.h"
#include "crosspromo/service/Constants.h"
#include "crosspromo/service/ContentPaths.h"
#include "crosspromo/service/KIV_Ads.h"
#include "crosspromo/service/StorePlatform.h"
#include "crosspromo/service/TransportError.h"
#include "engine/loop/Engine.h"

namespace kiv {

namespace {
constexpr std::string_view kRemoteSettingsLabel = "AppRemoteSettings";
constexpr std::string_view kCreativeGroupLabel = "CreativeGroup";
constexpr std::string_view kMoreGamesLabel = "CreativeMoreGames";
constexpr std::string_view kAppsListLabel = "AppsList";

engine::Logger& Log() {
    return engine::Engine::Get().log();
}
}  // namespace

std::string KIV_Settings::GetVersion() const {
    return std::string(Constants::version_);
}

std::string KIV_Settings::GetGameName() const {
    return kIV_Settings_ != nullptr ? kIV_Settings_->gameName : std::string();
}

// Relative paths are appended directly to the result, so both branches return a URL ending in a
// slash.
std::string KIV_Settings::BaseUrl() const {
    if (kIV_Settings_ != nullptr && !kIV_Settings_->domainURL.empty())
        return WithTrailingSlash(kIV_Settings_->domainURL);
    return ShippedContentUrl(engine::Engine::Get().resources().AssetsRoot());
}

// Each enabling closes the ad requests again until a new chain has finished. Without a game name
// there is no settings path to ask for, so the chain is not started.
void KIV_Settings::OnEnable() {
    kIV_Settings_ = KIV_Settings_Data::Instance();
    isInitialized = false;
    if (GetGameName().empty()) {
        Log().Error("Game Name Is missing");
        return;
    }
    StartCoroutine(RunStartupChain(), "StartupChain");
}

void KIV_Settings::OnDisable() {
    if (m_VideoDownload.IsValid() && !m_VideoDownload.isDone()) m_VideoDownload.Abort();
    // A sequence stopped midway never reaches its own clean-up. Left at Loading, the status would
    // refuse every later interstitial, and a leftover in-flight count would take up room in the
    // more-games cache for good.
    if (intAdStatus == AdStatus::Loading) intAdStatus = AdStatus::None;
    m_MoreGamesInFlight = 0;
}

// Each step leaves at once when its file is missing or malformed; LoadFile or ReadDataFiles has
// already recorded the failure by then. The variable text is shared by all steps, and LoadFile
// clears it first, so an old file is never parsed as the next one.
engine::Coroutine KIV_Settings::RunStartupChain() {
    std::optional<std::string> text;

    co_await LoadFile(std::string(kRemoteSettingsLabel), RemoteSettingsPath(GetGameName()), text);
    if (!text || !ReadDataFiles(*text, kRemoteSettingsLabel, kIV_Data_.remoteSettings_KIV)) co_return;

    co_await LoadFile(std::string(kCreativeGroupLabel),
                      CreativeGroupPath(kIV_Data_.remoteSettings_KIV.creativeGroup), text);
    if (!text || !ReadDataFiles(*text, kCreativeGroupLabel, kIV_Data_.creativeGroup)) co_return;
    // Group names come from the settings just parsed, and the running store decides which of the
    // group's two lists is used.
    targeted_Apps = TargetedApps(kIV_Data_.creativeGroup, RunningStorePlatform(), GetGameName());
    // An empty list leaves newGame as it was.
    if (!targeted_Apps.empty()) newGame = targeted_Apps.front();
    error_ = "CreativeGroups";

    co_await LoadFile(std::string(kMoreGamesLabel),
                      CreativeGroupPath(kIV_Data_.remoteSettings_KIV.moreGamesGroup), text);
    if (!text || !ReadDataFiles(*text, kMoreGamesLabel, kIV_Data_.moreGamesGroup)) co_return;
    moreGames_Apps = TargetedApps(kIV_Data_.moreGamesGroup, RunningStorePlatform(), GetGameName());
    if (!targeted_Apps.empty()) newGame = targeted_Apps.front();
    error_ = "CreativeMoreGames";

    co_await LoadFile(std::string(kAppsListLabel),
                      std::string(Constants::appsData) + std::string(Constants::AppsList) +
                          std::string(Constants::dataFormat),
                      text);
    if (!text || !ReadDataFiles(*text, kAppsListLabel, kIV_Data_.appsList)) co_return;
    error_ = "AppsList";
    // Must come after all four records are filled, since the file is written as a whole.
    if (!WriteAndReadBackLocalFile()) {
        FailStartup(std::string(kAppsListLabel) + "Could not parse config file");
        co_return;
    }
    isInitialized = true;
    isInitializing = "true";
}

// Label and path are taken by value because they have to outlive the suspension. The text
// reference points into the caller's coroutine, which waits here until this one ends.
engine::Coroutine KIV_Settings::LoadFile(std::string label, std::optional<std::string> path,
                                         std::optional<std::string>& text) {
    text.reset();
    const std::string failure = "Could not download file: " + label;
    if (!path) {
        FailStartup(failure + "a name in the catalogue would leave its folder");
        co_return;
    }
    const engine::net::WebRequest request = engine::Engine::Get().web().Get(BaseUrl() + *path, fileLimits);
    co_await request;
    if (request.isNetworkOrHttpError()) {
        FailStartup(failure + TransportError(request));
        co_return;
    }
    text = request.text();
}

template <class Record>
bool KIV_Settings::ReadDataFiles(const std::string& text, std::string_view label, Record& record) {
    // Onto a fresh record: keys the file leaves out keep their initial values, not an earlier start-up's.
    ParsedRecord<Record> parsed = ReadRecordJson<Record>(text);
    if (!parsed.record) {
        FailStartup(std::string(label) + "Could not parse config file");
        Log().Warning(std::string(label) + ": " + parsed.error);
        return false;
    }
    // Replaced only after a successful parse, so a malformed file leaves the earlier record
    // untouched.
    record = std::move(*parsed.record);
    return true;
}

bool KIV_Settings::WriteAndReadBackLocalFile() {
    if (!KIV_Ads::SaveKIV_DataFile(kIV_Data_)) return false;
    // Look-ups work on what the file really holds, not on kIV_Data_, so a file that cannot be read
    // back fails this start-up and not a later run.
    file_Data_Loaded = KIV_Ads::GetData();
    return file_Data_Loaded.has_value();
}

void KIV_Settings::FailStartup(std::string text) {
    isInitializing = "false";
    error_ = std::move(text);
    Log().Error(error_);
}

std::optional<RemoteSettings_KIV> KIV_Settings::GetRemoteSettings() {
    // Before the start-up completes the file is read anew on each call. The result also lands in
    // file_Data_Loaded, so catalogue look-ups can then use an earlier run's data.
    if (!isInitialized) {
        file_Data_Loaded = KIV_Ads::GetData();
        if (!file_Data_Loaded) {
            Log().Error("KIV SDK not initialize");
            return std::nullopt;
        }
    }
    if (!file_Data_Loaded) return std::nullopt;
    return file_Data_Loaded->remoteSettings_KIV;
}

std::optional<KIV_Data> KIV_Settings::GetData_KIV() const {
    return KIV_Ads::GetData();
}

bool KIV_Settings::CanAdsShow() const {
    return isInitialized;
}

// Returns the first entry with exactly this name. The pointer leads into file_Data_Loaded and is
// valid only until that record is replaced, so it must not be kept across a start-up or a
// GetRemoteSettings call.
const AppData_Struct* KIV_Settings::FindApp(std::string_view name) const {
    if (!file_Data_Loaded) return nullptr;
    for (const AppData_Struct& app : file_Data_Loaded->appsList.gameList) {
        if (app.name == name) return &app;
    }
    return nullptr;
}

// LoadCreativeAD already has the entry and passes it, which saves the search through the
// catalogue.
std::string KIV_Settings::GetGameURL(std::string_view gameName, const AppData_Struct* app) const {
    if (gameName.empty()) return {};
    if (app == nullptr) app = FindApp(gameName);
    if (app == nullptr) return {};
    return StorePage(*app, RunningStorePlatform());
}

std::string KIV_Settings::GetRateGameLink() const {
    return isInitialized ? GetGameURL(GetGameName()) : std::string();
}

std::string KIV_Settings::GetNewGameAdLink() const {
    return GetGameURL(newGame);
}

void KIV_Settings::ShowNewGameAd() {
    // Nothing opens when newGame is empty or the catalogue does not list it.
    if (const std::string page = GetGameURL(newGame); !page.empty())
        engine::Engine::Get().application().OpenURL(page);
}

}  // namespace kiv
