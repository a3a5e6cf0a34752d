#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/ads/admob/AdmobAdUnitIds.h"
#include "sdk/ads/network/IMediationNetwork.h"

namespace platform::ads {
class AdClient;
}

namespace VelmoraSDKSlim {

class AdmobBanner;
class AdmobInterstitial;
class AdmobRewardVideo;

// The mediation network over the mobile ad client (AdMob): its banner, interstitial and rewarded-video
// components sit on its children, one per floor. It starts the client, then within about a second requests
// the banner view and the first ads and reports itself ready.
class AdmobMediation : public engine::Component, public IMediationNetwork {
public:
    engine::Ref<AdmobBanner> admobBanner;
    std::vector<engine::Ref<AdmobInterstitial>> admobInterstitial;
    std::vector<engine::Ref<AdmobRewardVideo>> admobRewardVideo;
    AdmobAdUnitIds Ids;

    bool IsInit() const override { return m_IsInit; }
    void SetIsInit(bool value) override { m_IsInit = value; }
    void Init(std::function<void()> i_InitializedCallback) override;
    void OnValidate() override { SetRefs(); }
    void SetRefs() override;
    bool IsInterstitialAvailable() override;
    bool IsRewardVideoAvailable() override;
    void ShowBanner(BannerEvents& i_BannerEvents) override;
    void ShowInterstitial(InterstitialEvents& i_InterstitialEvents, bool i_IsDummyAd) override;
    void ShowRewardVideo(RewardVideoEvents& i_RewardVideoEvents, bool i_IsDummyAd) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    void ShowMediationDebugger() override {}
    void OnApplicationPause(bool /*i_Pause*/) override {}
    IBanner* Banner() const override;
    IInterstitial* Interstitial() const override;
    IRewardVideo* RewardVideo() const override;

    void GetRemoteValues();

    // The client standing in for the mobile ad client; null when none is registered (then nothing starts).
    static platform::ads::AdClient* Client();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void WaitForSdkInitializedEvent();

    bool m_IsInit = false;
    // Set by the client's completion on its worker thread; shared so a late completion writes nothing freed.
    std::shared_ptr<std::atomic<bool>> m_ClientInitialized = std::make_shared<std::atomic<bool>>(false);
    engine::EventToken m_InitializedToken;
};

}  // namespace VelmoraSDKSlim
