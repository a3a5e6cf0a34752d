#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "platform/appsflyer/AppsFlyer.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "sdk/ads/events/IAdNetworkError.h"
#include "sdk/analytics/eAnalyticsServices.h"
#include "sdk/analytics/kv.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/core/singleton/eExecutionOrder.h"

namespace VelmoraSDKSlim {

class AnalyticsManager;
class StorageManager;

// The one place the game reports what players do and see. Each report fans out to the services switched on
// for the build (Firebase Analytics, GameAnalytics, AppsFlyer); a service that is off or not ready yet drops
// it. The event names, parameter keys and value forms are the studio's dashboards' vocabulary and stay as
// they are. Main thread only: one parameter list is reused for every Firebase event.
class AnalyticsManagerBase : public Singleton<AnalyticsManager>,
                             public platform::appsflyer::ConversionListener {
public:
    static constexpr int ExecutionOrder = eExecutionOrderBase::AnalyticsManager;

    static constexpr std::string_view k_AM_LevelStart = "level_start";
    static constexpr std::string_view k_AM_LevelFinish = "level_finish";
    static constexpr std::string_view k_AM_SkinUnlock = "skin_unlock";
    static constexpr std::string_view k_AM_iAPPurchased = "payment_succeed";
    static constexpr std::string_view k_AM_iAPWindow = "no_ads_window";
    static constexpr std::string_view k_AM_Store = "store";
    static constexpr std::string_view k_AM_SlotMachine = "slot_machine";
    static constexpr std::string_view k_AM_RateUs = "rate_us";
    static constexpr std::string_view k_AM_AdsWatched = "video_ads_watch";
    static constexpr std::string_view k_AF_AppLaunch = "app_launch";
    static constexpr std::string_view k_AF_LevelStart = "level_start";
    static constexpr std::string_view k_AF_LevelComplete = "level_complete";
    static constexpr std::string_view k_AF_LevelFail = "level_fail";
    static constexpr std::string_view k_AF_LevelCompleteAppsFlyerFormat = "af_level_{0}";
    static constexpr std::string_view k_AF_Purchase = "af_purchase";
    static constexpr std::string_view k_AF_AdRewardVideo = "ad_reward";
    static constexpr std::string_view k_AdRewardVideo = "ad_reward";
    static constexpr std::string_view k_AF_AdInterstitial = "ad_intersititial";
    static constexpr std::string_view k_AdInterstitial = "ad_intersititial";
    static constexpr std::string_view k_AF_AdBanner = "ad_banner";
    static constexpr std::string_view k_AdBanner = "ad_banner";
    static constexpr std::string_view k_AF_SpentCredits = "af_spent_credits";
    static constexpr std::string_view k_AdShow = "ad_show";
    static constexpr std::string_view k_Type = "Type";
    static constexpr std::string_view k_Placement = "Placement";
    static constexpr std::string_view k_Success = "Success";

    bool SendGameLaunchEvent = true;
    bool SendGameLaunchEventAppsFlyer = false;
    bool SendAdsEventsAppsFlyer = false;
    bool SendiAPEventsAppsFlyer = false;
    eAnalyticsServices AnalyticsServices = eAnalyticsServices::ALL;
    // Raised once, on the main thread, when the Firebase app is ready.
    static inline engine::Event<> OnFirebaseInitializedEvent;
    // The stored level counts from 0, so reports add 1.
    bool IsCurrentLevelZeroBased = true;
    bool statechanged = false;

    // Attribution callbacks of the AppsFlyer client: noted in its log, nothing more.
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    virtual void InitAppsFlyer();
    virtual void InitAnalyticServices();
    virtual void OnFirebaseRemotConfigUpdated(bool i_UpdateResult);
    virtual void OnGameAnalyticsInitialized() {}
    virtual void OnFacebookAnalyticsInitialized() {}
    virtual void LogAppLaunchEvent();
    // Level hooks of the game manager.
    virtual void LevelLoaded();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    virtual void LevelFailed();
    virtual void LevelContinued();
    // Rate-us answers: "Later", "No", and "Yes" with the star count.
    virtual void LogRateUsEvent(std::string_view i_RateUsResult, int i_NumberOfStars);
    virtual void LogRateUsEvent(std::string_view i_RateUsResult);
    virtual void LogOpenUrlEvent();
    virtual void LogEvent(std::string_view i_EventCategory, std::string_view i_EventAction,
                          std::string_view i_EventLabel = "None", std::int64_t i_Value = 0,
                          std::span<const kv> i_FirebaseEventTypes = {});
    virtual void LogGameAnalyticsEvent(std::string_view i_EventCategory, std::string_view i_EventAction = "",
                                       std::string_view i_EventLabel = "", float i_Value = 0,
                                       std::span<const kv> i_FirebaseEventTypes = {});
    virtual void LogGAException(std::string_view i_FuctionName, std::string_view i_ExMessage,
                                std::string_view i_StackTrace);
    // AppMetrica is not part of this build: the hook sends nothing.
    virtual void LogAppMetricaEvent(std::string_view /*i_EventName*/,
                                    std::span<const std::pair<std::string, std::string>> /*i_KeyPairs*/) {}

    // Ad outcomes, subscribed to the ads manager's global callback holders on the first frame.
    virtual void LogBannerShownSuccess(const std::string& i_PlacementName);
    virtual void LogBannerShownFailed(const std::string& i_PlacementName,
                                      const IAdNetworkError& i_IronSourceError);
    virtual void LogInterstitialShownSuccess(const std::string& i_PlacementName);
    virtual void LogInterstitialShownFailed(const std::string& i_PlacementName,
                                            const IAdNetworkError& i_IronSourceError);
    virtual void LogRewardVideoShownSuccess(const std::string& i_PlacementName);
    virtual void LogRewardVideoShownFailed(const std::string& i_PlacementName,
                                           const IAdNetworkError& i_IronSourceError);

    void LogLevelProgress(std::span<const kv> i_Params);
    void LogOpenFromNotification(std::string_view i_Name);
    void LogEventCritical(std::string_view i_EventAction, std::string_view i_EventLabel,
                          std::int64_t i_Value);
    void LogScreen(std::string_view i_ScreenName);
    void SetProperty(std::string_view i_Key, std::string_view i_Value);
    void LogAppsFlyerEvent(std::string_view i_EventName,
                           const std::map<std::string, std::string>& i_EventValue);
    void InitAppMetricaParamsDic();
    std::string GetFacebookAppIds() const { return ""; }
    void StateChange() { statechanged = true; }

    int CurrentLevel() const;
    int HighScoreLevel() const;
    StorageManager& StorageData() const;
    bool IsGoogleAnalyticsEnabled() const {
        return HasService(AnalyticsServices, eAnalyticsServices::GoogleAnalytics);
    }
    bool IsFirebaseAnalyticsEnabled() const {
        return HasService(AnalyticsServices, eAnalyticsServices::Firebase);
    }
    bool IsGameAnalyticsEnabled() const {
        return HasService(AnalyticsServices, eAnalyticsServices::GameAnalytics);
    }
    bool IsFacebookAnalyticsEnabled() const {
        return HasService(AnalyticsServices, eAnalyticsServices::Facebook);
    }
    bool IsAppsFlyerEnabled() const;
    bool IsAdjustEnabled() const;
    bool IsAppMetricaEnabled() const;
    std::string m_GameLaunchDetails() const;
    std::string m_SessionDetails() const;
    bool IsFirebaseInitialized() const { return m_IsFirebaseInitialized->load(); }

    // The level id of reports: the current level with at least two digits ("01").
    static std::string LevelId(int i_Level);

protected:
    AnalyticsManagerBase() = default;

    void OnAwakeEvent() override;
    void Start() override;
    void OnDestroy() override;

    void OnAppLaunch();
    void logAppLaunchEventDelayed();
    // The Firebase-ready steps, run on the main thread once the dependency check has succeeded.
    void OnFirebaseInitialized();

    // Written by the dependency check's worker thread, read by the main thread every frame.
    std::shared_ptr<std::atomic<bool>> m_IsFirebaseInitialized = std::make_shared<std::atomic<bool>>(false);
    bool m_IsGameAnalyticsInitialized = false;
    bool m_IsFacebookAnalyticsInitialized = false;
    bool m_IsAppsFlyerInitialized = false;

private:
    void InitFirebase();
    void SendLevelEvent(std::string_view i_Category, std::span<const kv> i_Params);
    void SubscribeAdOutcomes();
    void UnsubscribeAdOutcomes();
    // The AppsFlyer side of an ad outcome, when the studio sends ad events there.
    void SendAdsFlyerEvent(std::string_view i_EventName, std::map<std::string, std::string> i_EventValue);

    std::vector<platform::firebase::Parameter> m_ParametersList;
    std::string m_EventId;
    std::map<std::string, std::string> m_AppMetricaParams;
    bool m_SubscribedToRemoteConfig = false;
    unsigned long long m_AdOutcomeSubscriptions[6] = {};
};

class AnalyticsManager : public AnalyticsManagerBase {
public:
    // The Firebase-ready steps have run.
    bool isInitalized = false;

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    std::vector<engine::EventToken> m_MessagingTokens;
};

}  // namespace VelmoraSDKSlim
