#include "sdk/ads/ForcedAd.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdsManager.h"

namespace {
// The caller's own action gets this long before the ad break's overlay goes.
constexpr double kAfterCallbackSeconds = 1.5;
}  // namespace

std::string ForcedAd::CountDownText(int seconds) {
    return "AD IN \n" + std::to_string(seconds) + " SEC";
}

void ForcedAd::StartCounter(AdReadyToShow i_AdReadyToShow) {
    if (m_IsRunning) return;
    Begin(CountDown, std::move(i_AdReadyToShow));
    StartCoroutine(CountDownSequence(), "CountDown");
}

engine::Coroutine ForcedAd::CountDownSequence() {
    // totalTime 3 reads 3, 2, 1, 0 for a second each; the ad follows four seconds after the start.
    for (int left = CountDown.totalTime; left >= 0; --left) {
        if (engine::ui::Text* label = CountDown.txtCountDown.Get()) label->SetText(CountDownText(left));
        co_await engine::WaitForSeconds(1.0);
    }
    AdReadyToShow action = std::move(adReadyToShow);
    End(CountDown);
    if (action) {
        action();
    } else {
        VelmoraSDKSlim::AdsManager::Instance().ShowInterstitial();
    }
}

void ForcedAd::ShowAppOpenAd(AdReadyToShow i_AdReadyToShow) {
    if (m_IsRunning) return;
    Begin(AppOpen, std::move(i_AdReadyToShow));
    StartCoroutine(AppOpenSequence(), "AppOpen");
}

engine::Coroutine ForcedAd::AppOpenSequence() {
    co_await engine::WaitForSeconds(AppOpen.totalTime);
    isAppOpenClosed = false;
    // The action is what shows the app-open ad; without one nothing will close it, so the notice goes now.
    if (AdReadyToShow action = std::move(adReadyToShow)) {
        adReadyToShow = nullptr;
        action();
        co_await engine::WaitUntil([this] { return isAppOpenClosed; });
    }
    End(AppOpen);
}

void ForcedAd::ShowAdBreak(AdReadyToShow i_AdReadyToShow) {
    if (m_IsRunning || !VelmoraSDKSlim::AdsManager::Instance().IsInterstitialLoaded()) return;
    Begin(AdBreak, std::move(i_AdReadyToShow));
    StartCoroutine(AdBreakSequence(), "AdBreak");
}

engine::Coroutine ForcedAd::AdBreakSequence() {
    co_await engine::WaitForSeconds(AdBreak.totalTime);
    VelmoraSDKSlim::AdsManager& ads = VelmoraSDKSlim::AdsManager::Instance();
    if (ads.IsInterstitialLoaded()) {
        if (adReadyToShow) {
            adReadyToShow();
            co_await engine::WaitForSeconds(kAfterCallbackSeconds);
        } else {
            ads.ShowInterstitial();
        }
    }
    End(AdBreak);
}

void ForcedAd::Begin(AdHolder& overlay, AdReadyToShow i_AdReadyToShow) {
    adReadyToShow = std::move(i_AdReadyToShow);
    m_IsRunning = true;
    SetShown(overlay, true);
}

void ForcedAd::End(AdHolder& overlay) {
    SetShown(overlay, false);
    adReadyToShow = nullptr;
    m_IsRunning = false;
}

void ForcedAd::SetShown(AdHolder& overlay, bool shown) {
    if (engine::GameObject* object = overlay.holder.Get()) object->SetActive(shown);
}

void ForcedAd::OnDisable() {
    // The sequences stop with the component.
    for (AdHolder* overlay : {&CountDown, &AppOpen, &AdBreak})
        SetShown(*overlay, false);
    adReadyToShow = nullptr;
    m_IsRunning = false;
}

void ForcedAd::OnApplicationPause(bool paused) {
    // Back from the background the overlays are gone; a running sequence still goes on.
    if (paused) return;
    for (AdHolder* overlay : {&CountDown, &AppOpen, &AdBreak})
        SetShown(*overlay, false);
}
