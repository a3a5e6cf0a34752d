/*
 * Brings the cross-promotion service's remote settings into the preference store and passes ad
 * requests on to the service. Start chooses between two paths by a saved flag: copy the settings
 * at once, or wait for the service first. Both end in GetRemoteSettings, which stores the ad-unit
 * ids and then raises OnKIVInit. The service is looked up again for each call, and when it is
 * absent the calls do nothing or return an empty string.
 */
#include "crosspromo/placements/KIV_Ads.h"

#include "crosspromo/placements/SetNativeAd.h"
#include "crosspromo/placements/VideoInterstitial.h"

#include <string_view>

#include "engine/loop/Engine.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/core/utils/Constants.h"

namespace {
using VelmoraSDKSlim::Constants;

// The key is saved with the player's preferences, so another spelling would leave flags from
// earlier runs unread.
constexpr std::string_view kInitialisedKey = "Initiilzed";

// Where each ad-unit id of the remote settings goes in the preference store, spelled as the ad networks
// read it.
struct AdUnitKey {
    // A pointer to the settings field, which lets one loop in GetRemoteValues copy all the ids.
    std::string_view key;
    std::string kiv::RemoteSettings_KIV::*id;
};
// The ids of both platforms are copied whatever the current one is. The two vornaAds fields go to
// the app-open keys.
constexpr AdUnitKey kAdUnitKeys[] = {
    {Constants::AndriodAppId, &kiv::RemoteSettings_KIV::admobGPAppID},
    {Constants::AndriodBanner, &kiv::RemoteSettings_KIV::admobGPBanner},
    {Constants::AndriodInterstitialHigh, &kiv::RemoteSettings_KIV::admobGPInterstitialHigh},
    {Constants::AndroidRewardedHigh, &kiv::RemoteSettings_KIV::admobGPRewardedHigh},
    {Constants::AndriodAppOpenHigh, &kiv::RemoteSettings_KIV::vornaAdsGP},
    {Constants::AndriodInterstitial, &kiv::RemoteSettings_KIV::admobGPInterstitial},
    {Constants::AndroidRewarded, &kiv::RemoteSettings_KIV::admobGPRewarded},
    {Constants::IosAppId, &kiv::RemoteSettings_KIV::admobIOSAppID},
    {Constants::IosBanner, &kiv::RemoteSettings_KIV::admobIOSBanner},
    {Constants::IOSInterstitialHigh, &kiv::RemoteSettings_KIV::admobIOSInterstitialHigh},
    {Constants::IOSRewardedHigh, &kiv::RemoteSettings_KIV::admobIOSRewardedHigh},
    {Constants::IOSAppOpenHigh, &kiv::RemoteSettings_KIV::vornaAdsIOS},
    {Constants::IosInterstitial, &kiv::RemoteSettings_KIV::admobIOSInterstitial},
    {Constants::IosRewarded, &kiv::RemoteSettings_KIV::admobIOSRewarded},
};
}  // namespace

void KIV_Ads::Start() {
    kiv::KIV_Settings* service = KIV_Settings_instance.Get();
    if (service == nullptr) {
        engine::Engine::Get().log().Warning("KIV_Ads has no cross-promotion service to start");
        return;
    }
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    const std::string version = service->GetVersion();
    // A changed version clears the flag, so the first start after an update takes the waiting path
    // again.
    if (prefs.GetString(Constants::KIV_Version) != version) {
        prefs.SetInt(kInitialisedKey, 0);
        prefs.SetString(Constants::KIV_Version, version);
    }
    if (prefs.GetInt(kInitialisedKey) != 0) {
        // Until the service's own start-up completes, this serves the local file of an earlier run.
        GetRemoteSettings();
        return;
    }
    StartCoroutine(WaitForServiceThenCopy(), "WaitForServiceThenCopy");
}

// Polls once per frame until the service is initialised. If the service disappears meanwhile, the
// coroutine ends without raising OnKIVInit and the flag stays 0.
engine::Coroutine KIV_Ads::WaitForServiceThenCopy() {
    for (;;) {
        co_await engine::EndOfFrame();
        const kiv::KIV_Settings* service = KIV_Settings_instance.Get();
        if (service == nullptr) co_return;
        if (service->isInitialized) break;
    }
    co_await engine::EndOfFrame();
    GetRemoteSettings();
    // The start-up counts as done once the player has answered the consent popup.
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    // The settings are already in use by now; only the flag waits. If the game closes before an
    // answer, the next start takes the waiting path again.
    while (prefs.GetInt(Constants::ConsentPopUp) <= 0)
        co_await engine::WaitForSeconds(0.1);
    prefs.SetInt(kInitialisedKey, 1);
}

// The ids are stored before the event, so listeners can read them. The event is raised even when
// no settings were found.
void KIV_Ads::GetRemoteSettings() {
    GetRemoteValues();
    OnKIVInit.Raise();
}

void KIV_Ads::GetRemoteValues() {
    kiv::KIV_Settings* service = KIV_Settings_instance.Get();
    remote_set_ = service != nullptr ? service->GetRemoteSettings() : std::nullopt;
    // Without settings, the ids stored by an earlier run are left as they are.
    if (!remote_set_) return;
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    for (const AdUnitKey& adUnit : kAdUnitKeys)
        prefs.SetString(adUnit.key, (*remote_set_).*adUnit.id);
}

void KIV_Ads::GetAdDetails(kiv::CreativeType creativeType,
                           VelmoraSDKSlim::VideoInterstitial& vidoeInterstitial) {
    kiv::KIV_Settings* service = KIV_Settings_instance.Get();
    if (service == nullptr) return;
    // The ad may arrive after the placement is gone, so the callback holds a Ref and checks it
    // instead of capturing the reference itself.
    service->GetAdDetails(creativeType, [placement = engine::Ref<VelmoraSDKSlim::VideoInterstitial>(
                                             vidoeInterstitial)](kiv::Ad_Details_Loaded ad) {
        if (auto* live = placement.Get()) live->OnAdCashed(std::move(ad));
    });
}

void KIV_Ads::GetAdDetails(kiv::CreativeType creativeType, VelmoraSDKSlim::SetNativeAd& native) {
    kiv::KIV_Settings* service = KIV_Settings_instance.Get();
    if (service == nullptr) return;
    // Holds a Ref for the same reason as the overload above; an ad for a vanished placement is
    // dropped.
    service->GetAdDetails(creativeType, [placement = engine::Ref<VelmoraSDKSlim::SetNativeAd>(native)](
                                            kiv::Ad_Details_Loaded ad) {
        if (auto* live = placement.Get()) live->OnAdCached(std::move(ad));
    });
}

std::string KIV_Ads::NewGameLink() const {
    const kiv::KIV_Settings* service = KIV_Settings_instance.Get();
    return service != nullptr ? service->GetNewGameAdLink() : std::string();
}

void KIV_Ads::ShowNewGameAd() {
    if (kiv::KIV_Settings* service = KIV_Settings_instance.Get()) service->ShowNewGameAd();
}

std::string KIV_Ads::GetRateGameLink() const {
    const kiv::KIV_Settings* service = KIV_Settings_instance.Get();
    return service != nullptr ? service->GetRateGameLink() : std::string();
}

// An empty link, which is also what a missing service gives, opens nothing and logs nothing.
// Analytics is optional and does not hold back the link.
void KIV_Ads::OpenByFunction() {
    const std::string link = GetRateGameLink();
    if (link.empty()) return;
    engine::Engine::Get().application().OpenURL(link);
    if (!VelmoraSDKSlim::AnalyticsManager::IsInstanceNull())
        VelmoraSDKSlim::AnalyticsManager::Instance().LogEvent("RatePopup", "OpenLink", "None", 0);
}
