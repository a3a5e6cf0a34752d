/*
 * Finds the ad components among the children, gives them the ad unit ids and forwards each request
 * to them. Init reads the ids, starts the client and polls a flag that the client's completion
 * sets; the poll then starts the first loads on the main thread and announces readiness.
 * Interstitial and rewarded requests go to the first component with an ad ready, in list order.
 */
#include "sdk/ads/admob/AdmobMediation.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "platform/ads/AdClient.h"
#include "sdk/ads/admob/AdmobBanner.h"
#include "sdk/ads/admob/AdmobInterstitial.h"
#include "sdk/ads/admob/AdmobRewardVideo.h"
#include "sdk/ads/crosspromotion/CrossPromotionHooks.h"
#include "sdk/core/settings/GameSettings.h"

namespace VelmoraSDKSlim {

platform::ads::AdClient* AdmobMediation::Client() {
    return engine::Engine::Get().services().Get<platform::ads::AdClient>();
}

// Fills only what is still empty, so assigned references are kept and repeated calls from
// OnValidate, Start and Init add no duplicates.
void AdmobMediation::SetRefs() {
    if (!admobBanner) admobBanner = gameObject().GetComponentInChildren<AdmobBanner>(true);
    if (admobInterstitial.empty()) {
        for (AdmobInterstitial* interstitial :
             gameObject().GetComponentsInChildren<AdmobInterstitial>(true)) {
            admobInterstitial.emplace_back(interstitial);
        }
    }
    if (admobRewardVideo.empty()) {
        for (AdmobRewardVideo* video : gameObject().GetComponentsInChildren<AdmobRewardVideo>(true)) {
            admobRewardVideo.emplace_back(video);
        }
    }
    // The components read their ad unit ids through this pointer; without it they fall back to
    // k_Unset.
    if (AdmobBanner* banner = admobBanner.Get()) banner->admobMediation = this;
    for (const auto& interstitial : admobInterstitial) {
        if (interstitial) interstitial->admobMediation = this;
    }
    for (const auto& video : admobRewardVideo) {
        if (video) video->admobMediation = this;
    }
}

void AdmobMediation::Start() {
    // The cross-promotion facade copies its remote ad-unit ids into the store and then announces them.
    CrossPromotionHooks::OnKIVInit += engine::Bind(this, &AdmobMediation::GetRemoteValues);
    SetRefs();
}

void AdmobMediation::OnDestroy() {
    // The subscription is bound to this object, so it must not outlive it.
    CrossPromotionHooks::OnKIVInit -= engine::Bind(this, &AdmobMediation::GetRemoteValues);
}

void AdmobMediation::GetRemoteValues() {
    const GameSettings* settings = GameSettings::Instance();
    // Without game settings a default-constructed section supplies the fallbacks. Assigning Ids is
    // enough to update the components, since they look up their id at each request.
    Ids = AdmobAdUnitIds::Read(settings != nullptr ? settings->AdsMediation : AdsMediationEditor{});
    // Read once: later announcements do not change the ids of a running network.
    CrossPromotionHooks::OnKIVInit -= engine::Bind(this, &AdmobMediation::GetRemoteValues);
}

void AdmobMediation::Init(std::function<void()> i_InitializedCallback) {
    SetRefs();
    // Has to come before the client starts, so that the first loads already use the stored ids.
    GetRemoteValues();
    m_InitializedToken = OnInitializedCallback.Add(std::move(i_InitializedCallback));
    // A completion after 0.3 seconds is noticed at the 1 second check, one after 1.4 seconds at
    // the 2 second check.
    InvokeRepeating(&AdmobMediation::WaitForSdkInitializedEvent, 1.0, 1.0);
    platform::ads::AdClient* client = Client();
    if (client == nullptr) {
        engine::Engine::Get().log().Warning("AdmobMediation: no ad client is registered; ads stay off");
        return;
    }
    // The completion only sets the shared flag and does not capture this object; all further work
    // waits for the poll.
    client->Initialize([initialized = m_ClientInitialized] { initialized->store(true); });
}

void AdmobMediation::WaitForSdkInitializedEvent() {
    if (!m_ClientInitialized->load()) return;
    // Set before the callbacks are raised, so they already find IsInit true.
    m_IsInit = true;
    if (AdmobBanner* banner = admobBanner.Get()) banner->Initialize();
    LoadInterstitial();
    LoadRewardedVideo();
    OnInitializedCallback.Raise();
    // Ends the poll. Otherwise each further tick would request everything again and raise the
    // callbacks once more.
    CancelInvoke(&AdmobMediation::WaitForSdkInitializedEvent);
}

bool AdmobMediation::IsInterstitialAvailable() {
    // Each component asked that has no ad ready starts a load.
    for (const auto& interstitial : admobInterstitial) {
        // Stops at the first component that is ready, so those after it are not asked and start no
        // load.
        if (interstitial && interstitial->IsInterstitialAvailable()) return true;
    }
    return false;
}

bool AdmobMediation::IsRewardVideoAvailable() {
    for (const auto& video : admobRewardVideo) {
        if (video && video->IsRewardVideoAvailable()) return true;
    }
    return false;
}

void AdmobMediation::ShowBanner(BannerEvents& i_BannerEvents) {
    if (AdmobBanner* banner = admobBanner.Get()) banner->ShowBanner(i_BannerEvents);
}

void AdmobMediation::HideBanner() {
    if (AdmobBanner* banner = admobBanner.Get()) banner->HideBanner();
}

void AdmobMediation::DestroyBanner() {
    if (AdmobBanner* banner = admobBanner.Get()) banner->DestroyBanner();
}

void AdmobMediation::ShowInterstitial(InterstitialEvents& i_InterstitialEvents, bool i_IsDummyAd) {
    // The order of the children decides which floor is tried first.
    for (const auto& interstitial : admobInterstitial) {
        // With two components of which only the second is ready, asking the first starts its load
        // and the second one shows. With none ready nothing shows and no event is raised.
        if (interstitial && interstitial->IsInterstitialAvailable()) {
            interstitial->ShowInterstitial(i_InterstitialEvents, i_IsDummyAd);
            return;
        }
    }
}

void AdmobMediation::ShowRewardVideo(RewardVideoEvents& i_RewardVideoEvents, bool i_IsDummyAd) {
    for (const auto& video : admobRewardVideo) {
        // Same walk as for interstitials: list order is the priority, and at most one video
        // receives the request.
        if (video && video->IsRewardVideoAvailable()) {
            video->ShowRewardVideo(i_RewardVideoEvents, i_IsDummyAd);
            return;
        }
    }
}

void AdmobMediation::LoadInterstitial() {
    for (const auto& interstitial : admobInterstitial) {
        // Initialize is used because the component's own LoadInterstitial does nothing while no ad
        // is held. It also discards an ad that is already loaded.
        if (interstitial) interstitial->Initialize();
    }
}

void AdmobMediation::LoadRewardedVideo() {
    for (const auto& video : admobRewardVideo) {
        if (video) video->Initialize();
    }
}

IBanner* AdmobMediation::Banner() const {
    return admobBanner.Get();
}

IInterstitial* AdmobMediation::Interstitial() const {
    // Gives only the first component; null when the list is empty.
    return admobInterstitial.empty() ? nullptr : admobInterstitial.front().Get();
}

IRewardVideo* AdmobMediation::RewardVideo() const {
    return admobRewardVideo.empty() ? nullptr : admobRewardVideo.front().Get();
}

}  // namespace VelmoraSDKSlim
