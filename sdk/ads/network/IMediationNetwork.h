#pragma once

#include <functional>

#include "engine/events/Event.h"
#include "sdk/ads/events/BannerEvents.h"
#include "sdk/ads/events/InterstitialEvents.h"
#include "sdk/ads/events/RewardVideoEvents.h"

class IBanner;
class IInterstitial;
class IRewardVideo;

// What the ads manager needs of a mediation network. A show call reports its outcome through the holder it
// was given, on the main thread; the availability questions answer at once (and may start a load).
class IMediationNetwork {
public:
    virtual ~IMediationNetwork() = default;

    virtual bool IsInit() const = 0;
    virtual void SetIsInit(bool value) = 0;
    virtual void Init(std::function<void()> i_InitializedCallback) = 0;
    virtual void OnValidate() = 0;
    virtual void SetRefs() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool IsRewardVideoAvailable() = 0;
    virtual void ShowBanner(VelmoraSDKSlim::BannerEvents& i_BannerEvents) = 0;
    virtual void ShowInterstitial(VelmoraSDKSlim::InterstitialEvents& i_InterstitialEvents,
                                  bool i_IsDummyAd) = 0;
    virtual void ShowRewardVideo(VelmoraSDKSlim::RewardVideoEvents& i_RewardVideoEvents,
                                 bool i_IsDummyAd) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void OnApplicationPause(bool i_Pause) = 0;

    // Raised when an interstitial becomes ready, and once when the network is ready.
    engine::Event<> OnInterstitialAdReadyEvent;
    engine::Event<> OnInitializedCallback;

    virtual IBanner* Banner() const = 0;
    virtual IInterstitial* Interstitial() const = 0;
    virtual IRewardVideo* RewardVideo() const = 0;
};
