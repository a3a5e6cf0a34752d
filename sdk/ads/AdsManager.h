#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "sdk/ads/events/AdPlacements.h"
#include "sdk/ads/events/BannerEvents.h"
#include "sdk/ads/events/InterstitialEvents.h"
#include "sdk/ads/events/RewardVideoEvents.h"
#include "sdk/ads/pacing/AdRemoteValues.h"
#include "sdk/ads/pacing/InterstitialHandler.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/core/singleton/eExecutionOrder.h"

class IMediationNetwork;

namespace VelmoraSDKSlim {

class AdmobMediation;
class AdsInterstitialPreview;
class AdsManager;

// The one entry point for banners, interstitials and rewarded videos. Every request passes the gates
// (network ready, remote switches, removed ads) and goes to the one mediation network with a callback holder
// that joins the caller's callbacks to the global subscribers (analytics and the like). The manager keeps the
// ad counters and the interstitial cool-down, polls rewarded-video availability every 2 s, and leaves the
// level-end interstitial decision to its InterstitialHandler. The consent flow starts the network; until it
// reports ready every request is ignored silently.
class AdsManagerBase : public Singleton<AdsManager> {
public:
    static constexpr int ExecutionOrder = eExecutionOrderBase::AdsManager;
    static constexpr float k_RVAvailbilityCounterCheckerTimer = 2.0f;

    using AdCallback = std::function<void()>;

    // Scene data.
    bool GDPRConsent = true;
    bool AdsAlwaysAvailableInEditor = false;
    bool AutoShowBanner = true;
    float BannerDelayStart = 1.0f;
    int RemoteConfigTimeoutSeconds = 0;
    bool ShowInterstitialPreview = true;
    // The countdown shown before each interstitial; without one the ad shows at once.
    engine::Ref<AdsInterstitialPreview> InterstitialPreview;

    engine::Ref<AdmobMediation> Network;
    VelmoraSDKSlim::InterstitialHandler InterstitialHandler{*this};

    static inline BannerEvents BannerEventsGlobal;
    static inline InterstitialEvents InterstitialEventsGlobal;
    static inline RewardVideoEvents RewardVideoEventsGlobal;
    static inline engine::Event<> OnAdsMediationInitialized;
    static inline engine::Event<> OnBannerShown;
    static inline engine::Event<> OnBannerHidden;
    static inline engine::Event<bool> OnRewardVideoAvailabilityChange;

    // The network reported itself ready.
    bool IsInit() const { return m_IsInit; }

    void InitMediation();

    void ShowBanner(BannerShown i_ShownCallback = {}, std::string_view i_PlacementId = AdPlacements::None,
                    BannerHidden i_HiddenCallback = {}, BannerFailed i_FailedCallback = {},
                    BannerDestroyed i_DestroyedCallback = {});
    void HideBanner();
    void DestroyBanner();
    void RemoveAds() { HideBanner(); }
    void LoadInterstitial();
    // Virtual for test doubles.
    virtual void ShowInterstitial(InterstitialShown i_InterstitialShown = {},
                                  std::string_view i_PlacementId = AdPlacements::None,
                                  InterstitialOpen i_InterstitialOpen = {},
                                  InterstitialClose i_InterstitialClose = {},
                                  InterstitialShownFail i_InterstitialShownFail = {});
    void ShowRewardVideo(RewardVideoSuccess i_SuccessCallback, std::string_view i_PlacementName,
                         RewardVideoOpen i_OpenCallback, RewardVideoClose i_CloseCallback,
                         RewardVideoFail i_FailCallback);
    // The form the game uses: exactly one of the two callbacks runs when a shown video closes (the first
    // when it was watched to the end), neither when nothing is shown. Virtual for test doubles.
    virtual void ShowRewardVideo(AdCallback i_CloseWithSuccessCallback, AdCallback i_CloseWithFailCallback,
                                 std::string_view i_PlacementName = AdPlacements::None);
    void LoadRewardedVideo();
    void ShowMediationDebugPanel();

    // Whether an ad could show now; asking the network may start a load. Virtual for test doubles.
    virtual bool IsInterstitialLoaded() const;
    virtual bool IsRewardVideoLoaded() const;
    bool IsAdsMediationRemotelyEnabled() const;
    bool IsBannerRemotelyEnabled() const;
    bool IsInterstitialRemotelyEnabled() const;
    bool IsRewardVideoRemotelyEnabled() const;
    bool IsRemovedAds() const;

    // Level hooks, called by the game manager.
    virtual void LevelLoaded();
    virtual void LevelCompleted() { m_IsLevelCompleted = true; }
    virtual void LevelFailed() { m_IsLevelCompleted = false; }
    virtual void TryShowInterstitial(bool i_IsLevelCompleted);
    virtual void ShowInterstitialOnLaunch();

    // Debug entry points.
    void ShowInterstitialTimedBased_Debug();
    void ShowInterstitialNormal_Debug();
    void ShowRewardVideo_Debug();

    // The remote values in force now; virtual so that a test can set them.
    virtual AdRemoteValues RemoteValues() const { return AdRemoteValues::Read(); }
    // The level the pacing compares with its minimum.
    virtual int CurrentLevelForPacing() const;

protected:
    AdsManagerBase() = default;

    void OnAwakeEvent() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    IMediationNetwork* MediationNetwork() const;
    void SetRefs();
    void RemoteConfigTimeout() {}
    void OnFirebaseRemotConfigUpdated(bool i_UpdateResult);
    void onAdsMediationInitialized();
    void DelayedStart();
    void onInterstitialShown(const std::string& i_PlacementName);
    void onRewardVideoClosed(const std::string& i_PlacementName, bool i_IsRVSuccess);

    BannerEvents m_BannerEventsDummy;
    InterstitialEvents m_InterstitialEventsDummy;
    RewardVideoEvents m_RewardVideoCallbacksDummy;
    bool m_IsInit = false;
    float m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
    bool m_RVAvailabilityState = false;
    bool m_WasInitMediationCalled = false;
    bool m_IsLevelCompleted = false;
    bool m_IsRewardVideoShownOnThisLevel = false;
    engine::EventToken m_LaunchInterstitialToken;
    unsigned long long m_GlobalSubscriptions[4] = {};
};

// The game's ads manager; it adds nothing.
class AdsManager : public AdsManagerBase {};

}  // namespace VelmoraSDKSlim
