/*
 * Loads, holds and shows the interstitials of one floor. A loaded ad is handed to the main thread,
 * where Hold wires its events; ShowInterstitial then stores the caller's events, and the
 * impression, close and failure reports go to them. m_IsShowing guards against a second show, and
 * AppOpenAdController::IsOtherAdsClosed is lowered for as long as the ad is up.
 */
#include "sdk/ads/admob/AdmobInterstitial.h"

#include "engine/loop/Engine.h"
#include "platform/ads/AdClient.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/admob/MainThreadPost.h"
#include "sdk/ads/appopen/AppOpenAdController.h"
#include "sdk/ads/settings/AdsMediationEditor.h"
#include "sdk/core/utils/Utils.h"

namespace VelmoraSDKSlim {

std::string AdmobInterstitial::m_InterstitialAdUnitId() const {
    // The ids belong to the network, so they can be read only after SetRefs has set
    // admobMediation.
    if (admobMediation == nullptr) return AdsMediationEditor::k_Unset;
    const AdmobAdUnitIds& ids = admobMediation->Ids;
    if (interstitialPlacement == InterstitialPlacement::InterstitialHigh) {
        return k_IsAndroid ? ids.AdmobInterstitialAdUnitIdAndroidHigh : ids.AdmobInterstitialAdUnitIdIOSHigh;
    }
    return k_IsAndroid ? ids.AdmobInterstitialAdUnitIdAndroidLow : ids.AdmobInterstitialAdUnitIdIOSLow;
}

void AdmobInterstitial::RequestInterstitial() {
    // The held ad goes before the client is asked, so from here until a load succeeds there is
    // nothing to show.
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
    platform::ads::AdClient* client = AdmobMediation::Client();
    if (client == nullptr) return;
    engine::MainThreadDispatcher& dispatcher = engine::Engine::Get().dispatcher();
    client->Load(
        platform::ads::AdFormat::Interstitial, m_InterstitialAdUnitId(),
        [&dispatcher, self = engine::Ref<AdmobInterstitial>(this)](
            std::shared_ptr<platform::ads::FullScreenAd> ad, std::optional<platform::ads::AdError> error) {
            // A failed load is swallowed: the next availability question asks again.
            if (error || !ad) return;
            // The component's state is touched only in the posted step; the load callback itself
            // just passes the ad on.
            PostToMainThread(dispatcher, self, [ad](AdmobInterstitial& live) { live.Hold(ad); });
        });
}

// Takes over a loaded ad on the main thread. Its handlers carry a Ref and a copy of the ad unit id
// rather than the ad, so the ad's own events do not keep it alive.
void AdmobInterstitial::Hold(std::shared_ptr<platform::ads::FullScreenAd> ad) {
    interstitial = std::move(ad);
    m_RetryAttempt = 0;
    engine::MainThreadDispatcher& dispatcher = engine::Engine::Get().dispatcher();
    const engine::Ref<AdmobInterstitial> self(this);
    const std::string adUnitId = interstitial->adUnitId();
    // The show counts once the client records its impression.
    interstitial->events.OnImpressionRecorded.Set([&dispatcher, self, adUnitId] {
        PostToMainThread(dispatcher, self, [adUnitId](AdmobInterstitial& live) {
            live.OnInterstitialAdShowSucceededEvent(adUnitId);
        });
    });
    interstitial->events.OnFullScreenContentClosed.Set([&dispatcher, self, adUnitId] {
        PostToMainThread(dispatcher, self,
                         [adUnitId](AdmobInterstitial& live) { live.OnInterstitialAdClosedEvent(adUnitId); });
    });
    interstitial->events.OnFullScreenContentFailed.Set(
        [&dispatcher, self, adUnitId](platform::ads::AdError error) {
            // Only the code of the error travels on; the failure report uses the ad unit id as its
            // text.
            PostToMainThread(dispatcher, self, [adUnitId, code = error.code](AdmobInterstitial& live) {
                live.OnInterstitialAdShowFailedEvent(adUnitId, code);
            });
        });
}

bool AdmobInterstitial::IsInterstitialAvailable() {
    if (interstitial && interstitial->CanShowAd()) return true;
    // The question has a side effect: this call still answers false, and the requested ad can only
    // serve a later one.
    RequestInterstitial();
    return false;
}

void AdmobInterstitial::LoadInterstitial() {
    // Replaces an ad that can no longer show. With none held it does nothing, so a first load has
    // to come from Initialize or IsInterstitialAvailable.
    if (interstitial && !interstitial->CanShowAd()) IsInterstitialAvailable();
}

void AdmobInterstitial::ShowInterstitial(InterstitialEvents& i_InterstitialEvents, bool i_IsDummyAd) {
    if (m_IsShowing) {
        // The ad on screen keeps the callbacks of its own request until it closes.
        i_InterstitialEvents.OnShownFailed(
            IAdNetworkError(k_AnotherAdShowing, "Another full-screen ad is showing."));
        return;
    }
    // Copied, as the reports arrive after this call has returned.
    m_InterstitialEventsDummy = i_InterstitialEvents;
    if (!i_IsDummyAd) {
        // AdmobMediation asks for availability just before it calls here, so this catches direct
        // calls. No event is raised on this path.
        if (!interstitial || !interstitial->CanShowAd()) {
            LoadInterstitial();
            return;
        }
        // Stays set until the closed or the failed report clears it; both also raise
        // IsOtherAdsClosed again.
        m_IsShowing = true;
        // No app-open ad may cover this one.
        AppOpenAdController::IsOtherAdsClosed = false;
        interstitial->Show();
    }
    // A dummy request comes straight here and gets only this report. For a real ad OnShownSuccess
    // follows separately, once the impression is recorded.
    m_InterstitialEventsDummy->OnOpened();
}

void AdmobInterstitial::OnInterstitialAdShowSucceededEvent(const std::string& /*adUnitId*/) {
    if (m_InterstitialEventsDummy) m_InterstitialEventsDummy->OnShownSuccess();
    Utils::MuteAllAudioSources();
}

void AdmobInterstitial::OnInterstitialAdClosedEvent(const std::string& /*adUnitId*/) {
    // Cleared before OnClosed, so a handler that asks for another interstitial at once is not
    // refused as a second show.
    m_IsShowing = false;
    AppOpenAdController::IsOtherAdsClosed = true;
    LoadInterstitial();
    if (m_InterstitialEventsDummy) m_InterstitialEventsDummy->OnClosed();
    Utils::UnMuteAllAudioSources();
}

// Audio is left alone here, because muting happens only in the success report.
void AdmobInterstitial::OnInterstitialAdShowFailedEvent(const std::string& adUnitId, int errorCode) {
    m_IsShowing = false;
    AppOpenAdController::IsOtherAdsClosed = true;
    if (m_InterstitialEventsDummy)
        m_InterstitialEventsDummy->OnShownFailed(IAdNetworkError(errorCode, adUnitId));
    LoadInterstitial();
}

InterstitialEvents& AdmobInterstitial::PrepareSimulatedHolder() {
    // After a real request the simulation reports to that request's holder; the global events are
    // bound only when there is none.
    if (!m_InterstitialEventsDummy) {
        m_InterstitialEventsDummy.emplace();
        m_InterstitialEventsDummy->InjectCallBacks(AdsManagerBase::InterstitialEventsGlobal, true);
    }
    return *m_InterstitialEventsDummy;
}

void AdmobInterstitial::SimulateShownSuccessAndClose() {
    PrepareSimulatedHolder();
    const std::string adUnitId = m_InterstitialAdUnitId();
    // Runs the real handlers in their usual order, success before close, so their side effects
    // happen too: audio is muted and restored, and a used-up ad is replaced.
    OnInterstitialAdShowSucceededEvent(adUnitId);
    OnInterstitialAdClosedEvent(adUnitId);
}

void AdmobInterstitial::OnDestroy() {
    if (interstitial) interstitial->Destroy();
}

}  // namespace VelmoraSDKSlim
