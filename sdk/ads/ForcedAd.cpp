#include "sdk/ads/ForcedAd.h"

#include "engine/core/GameObject.h"
#include "sdk/ads/AdsManager.h"

namespace {
// The caller's own action gets this long before the overlay goes.
constexpr double kAfterCallbackSeconds = 1.5;
}  // namespace

void ForcedAd::ShowAdBreak(AdReadyToShow i_AdReadyToShow) {
    if (m_IsRunning || !VelmoraSDKSlim::AdsManager::Instance().IsInterstitialLoaded()) return;
    adReadyToShow = std::move(i_AdReadyToShow);
    m_IsRunning = true;
    SetOverlayShown(true);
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
    SetOverlayShown(false);
    adReadyToShow = nullptr;
    m_IsRunning = false;
}

void ForcedAd::SetOverlayShown(bool shown) {
    if (engine::GameObject* overlay = AdBreak.holder.Get()) overlay->SetActive(shown);
}

void ForcedAd::OnDisable() {
    // The sequence stops with the component.
    SetOverlayShown(false);
    adReadyToShow = nullptr;
    m_IsRunning = false;
}

void ForcedAd::OnApplicationPause(bool paused) {
    // Back from the background the overlay is gone; a running break still goes on.
    if (!paused) SetOverlayShown(false);
}
