/*
 * Keeps at most one app-open ad held and shows it when the app returns to the foreground. Start
 * polls until the ad network is ready; then a load goes out, and a timer repeats it until an ad
 * can be shown. Load results are posted to the main thread, where Hold takes the ad and stamps its
 * expiry, and a closed ad leads to the next load. LoadAd drops the held ad before it asks for
 * another, so calling it gives up an ad that may still be good.
 */
#include "sdk/ads/appopen/AppOpenAdController.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "platform/ads/AdClient.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ForcedAd.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/admob/MainThreadPost.h"
#include "sdk/ads/settings/AdsMediationEditor.h"

namespace {
constexpr double kInitPollSeconds = 5.0;
constexpr double kFirstForceShowSeconds = 2.0;
constexpr double kForceShowRetrySeconds = 5.0;
}  // namespace

void AppOpenAdController::Start() {
    if (platform::ads::AdClient* client = VelmoraSDKSlim::AdmobMediation::Client()) {
        client->appStateNotifier().AppStateChanged +=
            engine::Bind(this, &AppOpenAdController::OnAppStateChanged);
    }
    InvokeRepeating(&AppOpenAdController::InitAds, 0.0, kInitPollSeconds);
}

void AppOpenAdController::OnDestroy() {
    if (platform::ads::AdClient* client = VelmoraSDKSlim::AdmobMediation::Client()) {
        client->appStateNotifier().AppStateChanged -=
            engine::Bind(this, &AppOpenAdController::OnAppStateChanged);
    }
    DestroyAd();
}

// The reference set on this component wins; the ads manager's network is the fallback. The result
// is null when there is neither, and callers check for that.
VelmoraSDKSlim::AdmobMediation* AppOpenAdController::Network() const {
    if (admobMediation) return admobMediation.Get();
    if (VelmoraSDKSlim::AdsManager::IsInstanceNull()) return nullptr;
    return VelmoraSDKSlim::AdsManager::Instance().Network.Get();
}

std::string AppOpenAdController::AdUnitId() const {
    const VelmoraSDKSlim::AdmobMediation* network = Network();
    if (network == nullptr) return VelmoraSDKSlim::AdsMediationEditor::k_Unset;
    return VelmoraSDKSlim::k_IsAndroid ? network->Ids.AdmobAppOpenAdUnitIdAndroidHigh
                                       : network->Ids.AdmobAppOpenAdUnitIdIOSHigh;
}

void AppOpenAdController::InitAds() {
    const VelmoraSDKSlim::AdmobMediation* network = Network();
    if (network == nullptr || !network->IsInit() || m_IsMediationInit) return;
    // Set before the load so that InitAds takes effect once; the cancel below ends the 5 s
    // polling.
    m_IsMediationInit = true;
    CancelInvoke(&AppOpenAdController::InitAds);
    LoadAd();
    Invoke(&AppOpenAdController::ForceShowAd, kFirstForceShowSeconds);
}

void AppOpenAdController::LoadAd() {
    DestroyAd();
    platform::ads::AdClient* client = VelmoraSDKSlim::AdmobMediation::Client();
    if (client == nullptr) return;
    // Fetched here and captured by reference, so the callback, which may run on the client's
    // worker thread, need not reach for the engine. The component travels as a Ref and is resolved
    // only on the main thread.
    engine::MainThreadDispatcher& dispatcher = engine::Engine::Get().dispatcher();
    client->Load(
        platform::ads::AdFormat::AppOpen, AdUnitId(),
        [&dispatcher, self = engine::Ref<AppOpenAdController>(this)](
            std::shared_ptr<platform::ads::FullScreenAd> ad, std::optional<platform::ads::AdError> error) {
            // A failed load leaves nothing held; the next return or retry asks again.
            if (error || !ad) return;
            VelmoraSDKSlim::PostToMainThread(dispatcher, self,
                                             [ad](AppOpenAdController& live) { live.Hold(ad); });
        });
}

void AppOpenAdController::Hold(std::shared_ptr<platform::ads::FullScreenAd> ad) {
    // A load that was overtaken by a newer one (or whose ad is already spent) is let go.
    if (!ad->CanShowAd()) return;
    DestroyAd();
    _appOpenAd = std::move(ad);
    platform::ads::AdClient* client = VelmoraSDKSlim::AdmobMediation::Client();
    // Expiry is kept in the ad client's clock, the one CanShowAd compares with: an ad taken at 100
    // s gets 100 + 14400 = 14500 s.
    _expireTime = (client != nullptr ? client->Now() : 0.0) + TIMEOUT;
    engine::MainThreadDispatcher& dispatcher = engine::Engine::Get().dispatcher();
    const engine::Ref<AppOpenAdController> self(this);
    // Posting puts LoadAd in a later frame, so the ad is not destroyed while its own close
    // callback is still running.
    _appOpenAd->events.OnFullScreenContentClosed.Set([&dispatcher, self] {
        VelmoraSDKSlim::PostToMainThread(dispatcher, self, [](AppOpenAdController& live) {
            MarkForcedAdClosed();
            live.LoadAd();
        });
    });
    // A failed show sets the same flag as a close but starts no load; the next ShowAd that finds
    // no showable ad does that.
    _appOpenAd->events.OnFullScreenContentFailed.Set([&dispatcher, self](platform::ads::AdError) {
        VelmoraSDKSlim::PostToMainThread(dispatcher, self,
                                         [](AppOpenAdController&) { MarkForcedAdClosed(); });
    });
}

void AppOpenAdController::MarkForcedAdClosed() {
    if (!ForcedAd::IsInstanceNull()) ForcedAd::Instance().isAppOpenClosed = true;
}

// The expiry test is strict: an ad good until 14500 s is refused at exactly 14500.
bool AppOpenAdController::CanShowAd() const {
    const platform::ads::AdClient* client = VelmoraSDKSlim::AdmobMediation::Client();
    return _appOpenAd && client != nullptr && _appOpenAd->CanShowAd() && client->Now() < _expireTime &&
           IsOtherAdsClosed;
}

void AppOpenAdController::ShowAd() {
    if (CanShowAd()) {
        _appOpenAd->Show();
    } else {
        LoadAd();
    }
}

void AppOpenAdController::ForceShowAd() {
    // It keeps asking until an ad is ready; it does not show it.
    if (CanShowAd()) return;
    LoadAd();
    // Counted from InitAds, the checks fall at 2, 7, 12 s and so on, and the chain ends at the
    // first one that finds a showable ad.
    Invoke(&AppOpenAdController::ForceShowAd, kForceShowRetrySeconds);
}

void AppOpenAdController::DestroyAd() {
    if (_appOpenAd) _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void AppOpenAdController::LogResponseInfo() const {
    engine::Logger& log = engine::Engine::Get().log();
    if (!_appOpenAd) {
        log.Log("App open ad: none loaded");
        return;
    }
    log.Log("App open ad: " + _appOpenAd->adUnitId() + ", good until " + std::to_string(_expireTime) + " s");
}

void AppOpenAdController::OnAppStateChanged(platform::ads::AppState state) {
    if (state == platform::ads::AppState::Foreground) ShowAd();
}
