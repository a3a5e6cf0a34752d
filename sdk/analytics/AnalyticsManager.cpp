/*
 * Turns launch, level, ad and rating happenings into reports for Firebase, GameAnalytics and
 * AppsFlyer. Waking sets up GameAnalytics and begins the Firebase dependency check; Start hooks up
 * the global ad events and starts AppsFlyer. The Firebase answer only sets a flag, which Update in
 * the derived class polls; once it is true, that class finishes the setup and raises the event
 * that schedules the launch report. Level and ad reports pass through LogEvent, which serves
 * Firebase and GameAnalytics behind separate readiness tests, so a report made too early is
 * dropped, not queued.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include <array>
#include <cstdio>

#include "engine/loop/Engine.h"
#include "platform/firebase/Crashlytics.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/Messaging.h"
#include "platform/gameanalytics/GameAnalytics.h"
#include "platform/permissions/PermissionService.h"
#include "platform/services/ServiceStandIns.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/settings/GameSettings.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/rateus/InteractionManager.h"
#include "sdk/remote/RemoteSettingsManager.h"

namespace VelmoraSDKSlim {

namespace {
constexpr std::string_view kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
// The launch report waits this long after Firebase is ready, or after Start when Firebase is
// switched off.
constexpr double kLaunchEventDelaySeconds = 2.0;

// Callers test the result for null and skip their work, so an absent service silences its own
// reports without stopping those to the others.
template <class T>
T* Service() {
    return engine::Engine::Get().services().Get<T>();
}

std::string DeviceUniqueIdentifier() {
    const platform::Device* device = Service<platform::Device>();
    return device != nullptr ? device->uniqueIdentifier : std::string();
}

// Null when there are no game settings; each caller has to handle that. The pointer leads into the
// settings object and is looked up anew on each use, not kept.
const GeneralEditor* General() {
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? &settings->General : nullptr;
}
}  // namespace

// Pads to two digits so that ids sort in level order up to 99: 7 becomes "07", while 123 stays
// "123". The buffer holds the longest int with its sign and terminator.
std::string AnalyticsManagerBase::LevelId(int i_Level) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", i_Level);
    return text;
}

StorageManager& AnalyticsManagerBase::StorageData() const {
    return StorageManager::Instance();
}

// Reports count levels from 1. A game that stores them from 0 sets IsCurrentLevelZeroBased, and a
// stored 0 is then reported as 1; otherwise the stored number is used as it is.
int AnalyticsManagerBase::CurrentLevel() const {
    return StorageData().CurrentLevel() + (IsCurrentLevelZeroBased ? 1 : 0);
}

int AnalyticsManagerBase::HighScoreLevel() const {
    return StorageData().HighScoreLevel() + (IsCurrentLevelZeroBased ? 1 : 0);
}

// An id in the settings is what switches a network on here; missing settings count the same as an
// empty id. The two methods below follow the same rule.
bool AnalyticsManagerBase::IsAppsFlyerEnabled() const {
    const GeneralEditor* general = General();
    return general != nullptr && !general->AppsFlyerId.empty();
}

bool AnalyticsManagerBase::IsAdjustEnabled() const {
    const GeneralEditor* general = General();
    return general != nullptr && !general->AdjustId.empty();
}

bool AnalyticsManagerBase::IsAppMetricaEnabled() const {
    const GeneralEditor* general = General();
    return general != nullptr && !general->AppMetricaId.empty();
}

// Builds one line of text from the stored counters. Without settings the product name is left
// blank and the rest of the line still stands.
std::string AnalyticsManagerBase::m_GameLaunchDetails() const {
    const StorageManager& storage = StorageData();
    const GeneralEditor* general = General();
    return "GameLaunch: " + std::to_string(storage.GameLaunchCount()) +
           " HighScoreLevel: " + std::to_string(HighScoreLevel()) +
           " TotalAttempts: " + std::to_string(storage.TotalAttempts()) +
           " TotalVideosWatched: " + std::to_string(storage.TotalVideosWatched()) +
           " Name: " + (general != nullptr ? general->ProductName : std::string()) +
           " Config: " + RemoteSettingsManager::Instance().FirebaseRemoteConfig.ConfigVersion.Value();
}

std::string AnalyticsManagerBase::m_SessionDetails() const {
    const StorageManager& storage = StorageData();
    return "CurrentLevel: " + std::to_string(CurrentLevel()) +
           " SessionAttempts: " + std::to_string(storage.GameOverSessionAttempts()) +
           " TotalAttempts: " + std::to_string(storage.TotalAttempts());
}

void AnalyticsManagerBase::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    // Room for the largest event of the vocabulary, so reports reuse the list without growing it.
    m_ParametersList.reserve(platform::firebase::FirebaseAnalytics::kMaxParameters);
    // Only a starting size: a longer event id makes the string grow, and it then keeps the larger
    // buffer.
    m_EventId.reserve(128);
    InitAnalyticServices();
}

// Each half has its own flag that is set before the work starts, so calling this again neither
// initializes GameAnalytics twice nor adds the Firebase handlers twice.
void AnalyticsManagerBase::InitAnalyticServices() {
    if (IsGameAnalyticsEnabled() && !m_IsGameAnalyticsInitialized) {
        // Set even when the service turns out to be absent, so the flag alone does not prove there
        // is something to call. That is why the users of this flag still look the service up and
        // test it for null.
        m_IsGameAnalyticsInitialized = true;
        if (auto* gameAnalytics = Service<platform::gameanalytics::GameAnalytics>()) {
            if (const GameSettings* settings = GameSettings::Instance()) {
                // GameAnalytics takes its lists of custom dimensions before it is initialized, so
                // these three calls must stay above Initialize.
                gameAnalytics->ConfigureAvailableCustomDimensions01(
                    settings->Analytics.GameAnalyticsCustomDimensions01);
                gameAnalytics->ConfigureAvailableCustomDimensions02(
                    settings->Analytics.GameAnalyticsCustomDimensions02);
                gameAnalytics->ConfigureAvailableCustomDimensions03(
                    settings->Analytics.GameAnalyticsCustomDimensions03);
            }
            gameAnalytics->Initialize();
            gameAnalytics->SetAllowedErrorCount(100);
        }
        OnGameAnalyticsInitialized();
    }
    if (IsFirebaseAnalyticsEnabled() && !IsFirebaseInitialized() && !m_SubscribedToRemoteConfig) {
        m_SubscribedToRemoteConfig = true;
        // Both handlers are added before the dependency check starts, so neither event can be
        // missed however soon the answer comes. OnDestroy removes the same pair, guarded by the
        // same flag.
        OnFirebaseInitializedEvent += engine::Bind(this, &AnalyticsManagerBase::logAppLaunchEventDelayed);
        RemoteSettingsManager::OnFirebaseRemotConfigUpdated +=
            engine::Bind(this, &AnalyticsManagerBase::OnFirebaseRemotConfigUpdated);
        InitFirebase();
    }
}

void AnalyticsManagerBase::InitFirebase() {
    auto* app = Service<platform::firebase::FirebaseApp>();
    if (app == nullptr) return;
    // The callback captures its own copy of the flag's handle and not this object, so an answer
    // that arrives late does not touch the component. It does no further setup itself; Update
    // notices the flag. Any status other than Available leaves Firebase reports switched off.
    app->CheckAndFixDependenciesAsync(
        [flag = m_IsFirebaseInitialized](platform::firebase::DependencyStatus status) {
            flag->store(status == platform::firebase::DependencyStatus::Available);
        });
}

void AnalyticsManagerBase::OnDestroy() {
    UnsubscribeAdOutcomes();
    // Only an object that added these handlers takes them away.
    if (m_SubscribedToRemoteConfig) {
        OnFirebaseInitializedEvent -= engine::Bind(this, &AnalyticsManagerBase::logAppLaunchEventDelayed);
        RemoteSettingsManager::OnFirebaseRemotConfigUpdated -=
            engine::Bind(this, &AnalyticsManagerBase::OnFirebaseRemotConfigUpdated);
    }
    // InitAppsFlyer registered this object as the listener, so the pointer must be withdrawn
    // before the object goes.
    if (auto* appsFlyer = Service<platform::appsflyer::AppsFlyer>()) appsFlyer->SetListener(nullptr);
}

// The ad events are hooked up before the launch work, so outcomes raised from here on are
// reported.
void AnalyticsManagerBase::Start() {
    SubscribeAdOutcomes();
    OnAppLaunch();
}

// The ad events are static and outlive this object, while the handlers capture this. Each is
// therefore added with a weak lifetime token, and its subscription is kept for removal. The slot
// numbers are a contract with UnsubscribeAdOutcomes: 0 and 1 are banner, 2 and 3 interstitial, 4
// and 5 reward video, with success before failure in each pair.
void AnalyticsManagerBase::SubscribeAdOutcomes() {
    const std::weak_ptr<const void> lifetime = LifetimeToken();
    auto& banner = AdsManager::BannerEventsGlobal;
    auto& interstitial = AdsManager::InterstitialEventsGlobal;
    auto& rewardVideo = AdsManager::RewardVideoEventsGlobal;
    m_AdOutcomeSubscriptions[0] = banner.ShownEvent.Add(
        [this](const std::string& placement) { LogBannerShownSuccess(placement); }, lifetime);
    m_AdOutcomeSubscriptions[1] = banner.FailedEvent.Add(
        [this](const std::string& placement, const IAdNetworkError& error) {
            LogBannerShownFailed(placement, error);
        },
        lifetime);
    m_AdOutcomeSubscriptions[2] = interstitial.ShownEvent.Add(
        [this](const std::string& placement) { LogInterstitialShownSuccess(placement); }, lifetime);
    m_AdOutcomeSubscriptions[3] = interstitial.ShownFailEvent.Add(
        [this](const std::string& placement, const IAdNetworkError& error) {
            LogInterstitialShownFailed(placement, error);
        },
        lifetime);
    m_AdOutcomeSubscriptions[4] = rewardVideo.SuccessEvent.Add(
        [this](const std::string& placement) { LogRewardVideoShownSuccess(placement); }, lifetime);
    m_AdOutcomeSubscriptions[5] = rewardVideo.FailEvent.Add(
        [this](const std::string& placement, const IAdNetworkError& error) {
            LogRewardVideoShownFailed(placement, error);
        },
        lifetime);
}

// Each slot must go back to the event it came from in SubscribeAdOutcomes; a new subscription
// needs a line in both methods and room in the array.
void AnalyticsManagerBase::UnsubscribeAdOutcomes() {
    AdsManager::BannerEventsGlobal.ShownEvent.Remove(m_AdOutcomeSubscriptions[0]);
    AdsManager::BannerEventsGlobal.FailedEvent.Remove(m_AdOutcomeSubscriptions[1]);
    AdsManager::InterstitialEventsGlobal.ShownEvent.Remove(m_AdOutcomeSubscriptions[2]);
    AdsManager::InterstitialEventsGlobal.ShownFailEvent.Remove(m_AdOutcomeSubscriptions[3]);
    AdsManager::RewardVideoEventsGlobal.SuccessEvent.Remove(m_AdOutcomeSubscriptions[4]);
    AdsManager::RewardVideoEventsGlobal.FailEvent.Remove(m_AdOutcomeSubscriptions[5]);
}

// Every AppsFlyer ad event names the network "ironSource", whichever network served the ad: the studio's
// attribution dashboards group ad events under that name.
void AnalyticsManagerBase::SendAdsFlyerEvent(std::string_view i_EventName,
                                             std::map<std::string, std::string> i_EventValue) {
    if (!SendAdsEventsAppsFlyer) return;
    // The map is taken by value so this entry can be added without touching the caller's. emplace
    // leaves an existing "Network" entry alone.
    i_EventValue.emplace("Network", "ironSource");
    LogAppsFlyerEvent(i_EventName, i_EventValue);
}

// One shown banner gives Firebase an event with three parameters, GameAnalytics an id ending in
// ":banner:true", and AppsFlyer two events: one for banners alone and the general ad event that
// also carries the outcome.
void AnalyticsManagerBase::LogBannerShownSuccess(const std::string& i_PlacementName) {
    const std::array<kv, 3> parameters{kv(std::string(k_Type), "banner"),
                                       kv(std::string(k_Placement), i_PlacementName),
                                       kv(std::string(k_Success), "true")};
    LogEvent(k_AdShow, "banner", "true", 0, parameters);
    SendAdsFlyerEvent(k_AF_AdBanner, {{"Placement", i_PlacementName}});
    SendAdsFlyerEvent(k_AdShow, {{"Type", "banner"}, {"Placement", i_PlacementName}, {"Success", "true"}});
}

// A failure sends AppsFlyer only the general ad event, so its banner event counts shown banners
// alone. The error code travels as a 64-bit number in the records and as text in the AppsFlyer
// map, which holds nothing but strings.
void AnalyticsManagerBase::LogBannerShownFailed(const std::string& i_PlacementName,
                                                const IAdNetworkError& i_IronSourceError) {
    const std::array<kv, 5> parameters{
        kv(std::string(k_Type), "banner"), kv(std::string(k_Placement), i_PlacementName),
        kv(std::string(k_Success), "false"), kv("ErrCode", static_cast<std::int64_t>(i_IronSourceError.code)),
        kv("ErrDesc", i_IronSourceError.description)};
    LogEvent(k_AdShow, "banner", "false", 0, parameters);
    SendAdsFlyerEvent(k_AdShow, {{"Type", "banner"},
                                 {"Placement", i_PlacementName},
                                 {"Success", "false"},
                                 {"ErrCode", std::to_string(i_IronSourceError.code)},
                                 {"ErrDesc", i_IronSourceError.description}});
}

void AnalyticsManagerBase::LogInterstitialShownSuccess(const std::string& i_PlacementName) {
    const std::array<kv, 3> parameters{kv(std::string(k_Type), "interstitial"),
                                       kv(std::string(k_Placement), i_PlacementName),
                                       kv(std::string(k_Success), "true")};
    LogEvent(k_AdShow, "interstitial", "true", 0, parameters);
    // GameAnalytics gets a second event here, because the one sent by LogEvent ends in the outcome
    // and does not name the placement. With a placement called "shop", the two ids end in
    // ":interstitial:true" and ":interstitial:shop".
    LogGameAnalyticsEvent(k_AdShow, "interstitial", i_PlacementName);
    SendAdsFlyerEvent(k_AF_AdInterstitial, {{"Placement", i_PlacementName}});
    SendAdsFlyerEvent(k_AdShow, {{"Placement", i_PlacementName}, {"Success", "true"}});
}

void AnalyticsManagerBase::LogInterstitialShownFailed(const std::string& i_PlacementName,
                                                      const IAdNetworkError& i_IronSourceError) {
    const std::array<kv, 3> parameters{kv(std::string(k_Type), "interstitial"),
                                       kv(std::string(k_Placement), i_PlacementName),
                                       kv(std::string(k_Success), "false")};
    LogEvent(k_AdShow, "interstitial", "false", 0, parameters);
    // As with banners, the interstitial-only AppsFlyer event is left out on failure.
    SendAdsFlyerEvent(k_AdShow, {{"Placement", i_PlacementName},
                                 {"Success", "false"},
                                 {"ErrCode", std::to_string(i_IronSourceError.code)},
                                 {"ErrDesc", i_IronSourceError.description}});
}

// The type is "reward" in the parameters but "rewardVideo" as the action, so the GameAnalytics ids
// read ":rewardVideo:" followed by the outcome or by the placement.
void AnalyticsManagerBase::LogRewardVideoShownSuccess(const std::string& i_PlacementName) {
    const std::array<kv, 3> parameters{kv(std::string(k_Type), "reward"),
                                       kv(std::string(k_Placement), i_PlacementName),
                                       kv(std::string(k_Success), "True")};
    LogEvent(k_AdShow, "rewardVideo", "True", 0, parameters);
    LogGameAnalyticsEvent(k_AdShow, "rewardVideo", i_PlacementName);
    SendAdsFlyerEvent(k_AF_AdRewardVideo, {{"Placement", i_PlacementName}});
    SendAdsFlyerEvent(k_AdShow, {{"Type", "reward"}, {"Placement", i_PlacementName}, {"Success", "true"}});
}

void AnalyticsManagerBase::LogRewardVideoShownFailed(const std::string& i_PlacementName,
                                                     const IAdNetworkError& i_IronSourceError) {
    const std::array<kv, 5> parameters{
        kv(std::string(k_Type), "reward"), kv(std::string(k_Placement), i_PlacementName),
        kv(std::string(k_Success), "False"), kv("ErrCode", static_cast<std::int64_t>(i_IronSourceError.code)),
        kv("ErrDesc", i_IronSourceError.description)};
    LogEvent(k_AdShow, "rewardVideo", "False", 0, parameters);
    SendAdsFlyerEvent(k_AdShow, {{"Type", "reward"},
                                 {"Placement", i_PlacementName},
                                 {"Success", "false"},
                                 {"ErrCode", std::to_string(i_IronSourceError.code)},
                                 {"ErrDesc", i_IronSourceError.description}});
}

// With Firebase on, the launch report is left to OnFirebaseInitializedEvent, since LogEvent would
// drop its Firebase half before then. With Firebase off that event is not waited for, and the
// delay starts right here.
void AnalyticsManagerBase::OnAppLaunch() {
    InitAppsFlyer();
    if (!IsFirebaseAnalyticsEnabled()) logAppLaunchEventDelayed();
}

void AnalyticsManagerBase::InitAppsFlyer() {
    auto* appsFlyer = Service<platform::appsflyer::AppsFlyer>();
    if (appsFlyer == nullptr) return;
    const GeneralEditor* general = General();
    appsFlyer->setIsDebug(false);
    // This build runs the Android paths: the Google Play id is the app id.
    appsFlyer->initSDK(general != nullptr ? general->AppsFlyerId : "",
                       general != nullptr ? general->GooglePlayId : "", this);
    appsFlyer->startSDK();
    // Opens the gate in LogAppsFlyerEvent. It stays shut when the service is absent, and anything
    // sent before this point is dropped.
    m_IsAppsFlyerInitialized = true;
}

// Update in the derived class calls this once, after the dependency check has succeeded. The user
// id goes to Crashlytics before the event is raised, so it is in place when the subscribers run.
void AnalyticsManagerBase::OnFirebaseInitialized() {
    if (auto* crashlytics = Service<platform::firebase::Crashlytics>())
        crashlytics->SetUserId(DeviceUniqueIdentifier());
    OnFirebaseInitializedEvent.Raise();
}

// Reached by either of two ways, from OnFirebaseInitializedEvent or directly from OnAppLaunch,
// depending on whether Firebase analytics is enabled.
void AnalyticsManagerBase::logAppLaunchEventDelayed() {
    Invoke(&AnalyticsManagerBase::LogAppLaunchEvent, kLaunchEventDelaySeconds);
}

void AnalyticsManagerBase::LogAppLaunchEvent() {
    if (SendGameLaunchEvent) {
        const StorageManager& storage = StorageData();
        const std::array<kv, 5> parameters{kv("GameLaunchCount", storage.GameLaunchCount()),
                                           kv("HighScoreLevel", storage.HighScoreLevel()),
                                           kv("TotalAttempts", storage.TotalAttempts()),
                                           kv("TotalVideosWatched", storage.TotalVideosWatched()),
                                           kv("FacebookAppIds", GetFacebookAppIds())};
        // The category text is also a switch: LogEvent compares it to build a special
        // GameAnalytics id, so the two strings must change together.
        LogEvent("LogAppLaunchEvent", m_GameLaunchDetails(), "None", 0, parameters);
        // Nested on purpose in effect: with SendGameLaunchEvent off, AppsFlyer gets no launch
        // event either, whatever this second switch says.
        if (SendGameLaunchEventAppsFlyer) {
            LogAppsFlyerEvent(k_AF_AppLaunch,
                              {{"GameLaunchCount", std::to_string(storage.GameLaunchCount())}});
        }
    }
    // Sent even when the launch event is switched off. SetProperty ignores it unless Firebase is
    // enabled and ready.
    SetProperty("UDID", DeviceUniqueIdentifier());
}

// The update result is not looked at: the version that is current at this moment is reported
// either way. The Firebase property and the GameAnalytics part have separate guards, so one can go
// out without the other.
void AnalyticsManagerBase::OnFirebaseRemotConfigUpdated(bool /*i_UpdateResult*/) {
    const std::string version = RemoteSettingsManager::Instance().FirebaseRemoteConfig.ConfigVersion.Value();
    SetProperty("ConfigVersion", version);
    if (IsGameAnalyticsEnabled() && m_IsGameAnalyticsInitialized) {
        if (auto* gameAnalytics = Service<platform::gameanalytics::GameAnalytics>()) {
            // The dimension is set before the design event. For a version "12" both carry
            // "ConfigVersion_12".
            gameAnalytics->SetCustomDimension01("ConfigVersion_" + version);
            gameAnalytics->NewDesignEvent("ConfigVersion_" + version);
        }
    }
}

// Firebase gets the parameters, while GameAnalytics gets the level in the event id: level 7
// started gives "LevelStarted:LevelId:07". With an empty parameter list Firebase receives the same
// three texts instead.
void AnalyticsManagerBase::SendLevelEvent(std::string_view i_Category, std::span<const kv> i_Params) {
    LogEvent(i_Category, "LevelId", LevelId(CurrentLevel()), 0, i_Params);
}

// Sends no report; it only gives the rating prompt its chance on level load. Find may return null,
// and the prompt is then skipped.
void AnalyticsManagerBase::LevelLoaded() {
    if (InteractionManager* interaction = InteractionManager::Find()) {
        interaction->TryShowRateUs(CurrentLevel(), ePopupMode::LevelLoad);
    }
}

// The level and scores are read from storage at the time of the call, so storage must already
// describe the level that is starting.
void AnalyticsManagerBase::LevelStarted() {
    const StorageManager& storage = StorageData();
    const std::array<kv, 5> parameters{
        kv("CurrentScore", storage.CurrentScore()), kv("HighScore", storage.HighScore()),
        kv("CurrentLevel", CurrentLevel()), kv("HighScoreLevel", HighScoreLevel()),
        kv("CurrentLevelAttempts", storage.CurrentLevelAttempts())};
    SendLevelEvent("LevelStarted", parameters);
    // The progression event comes on top of the design event that SendLevelEvent has already sent.
    // GameAnalytics matches Start with a later Complete or Fail by this level id, so all three
    // methods must build it the same way.
    if (IsGameAnalyticsEnabled() && m_IsGameAnalyticsInitialized) {
        if (auto* gameAnalytics = Service<platform::gameanalytics::GameAnalytics>()) {
            gameAnalytics->NewProgressionEvent(platform::gameanalytics::ProgressionStatus::Start,
                                               LevelId(CurrentLevel()));
        }
    }
}

// Call this while storage still holds the finished level. If the stored level has already moved
// on, both the report and the progression event name the next one.
void AnalyticsManagerBase::LevelCompleted() {
    const StorageManager& storage = StorageData();
    const std::array<kv, 5> parameters{
        kv("CurrentScore", storage.CurrentScore()), kv("HighScore", storage.HighScore()),
        kv("CurrentLevel", CurrentLevel()), kv("HighScoreLevel", HighScoreLevel()),
        kv("CurrentLevelAttempts", storage.CurrentLevelAttempts())};
    SendLevelEvent("LevelCompleted", parameters);
    if (IsGameAnalyticsEnabled() && m_IsGameAnalyticsInitialized) {
        if (auto* gameAnalytics = Service<platform::gameanalytics::GameAnalytics>()) {
            gameAnalytics->NewProgressionEvent(platform::gameanalytics::ProgressionStatus::Complete,
                                               LevelId(CurrentLevel()));
        }
    }
    // The prompt comes after the reports, so the completion is already sent when a popup may open.
    if (InteractionManager* interaction = InteractionManager::Find()) {
        interaction->TryShowRateUs(CurrentLevel(), ePopupMode::LevelComplete);
    }
}

// Adds the session and total attempt counts to the fields the other level events carry, as they
// stand in storage when this is called.
void AnalyticsManagerBase::LevelFailed() {
    const StorageManager& storage = StorageData();
    const std::array<kv, 7> parameters{kv("CurrentScore", storage.CurrentScore()),
                                       kv("HighScore", storage.HighScore()),
                                       kv("CurrentLevel", CurrentLevel()),
                                       kv("HighScoreLevel", HighScoreLevel()),
                                       kv("GameOverSessionAttempts", storage.GameOverSessionAttempts()),
                                       kv("TotalAttempts", storage.TotalAttempts()),
                                       kv("CurrentLevelAttempts", storage.CurrentLevelAttempts())};
    SendLevelEvent("LevelFailed", parameters);
    if (IsGameAnalyticsEnabled() && m_IsGameAnalyticsInitialized) {
        if (auto* gameAnalytics = Service<platform::gameanalytics::GameAnalytics>()) {
            gameAnalytics->NewProgressionEvent(platform::gameanalytics::ProgressionStatus::Fail,
                                               LevelId(CurrentLevel()));
        }
    }
}

// Sends no progression event, so for GameAnalytics the attempt opened by LevelStarted stays open
// until it is completed or failed.
void AnalyticsManagerBase::LevelContinued() {
    const StorageManager& storage = StorageData();
    const GameManager& game = GameManager::Instance();
    const std::array<kv, 6> parameters{kv("CurrentScore", storage.CurrentScore()),
                                       kv("HighScore", storage.HighScore()),
                                       kv("CurrentLevel", CurrentLevel()),
                                       kv("HighScoreLevel", HighScoreLevel()),
                                       kv("MaxContinueAmount", game.MaxContinueAmount()),
                                       kv("CurrContinueAmount", game.CurrContinueAmount)};
    SendLevelEvent("LevelContinued", parameters);
}

// The records are borrowed for the length of the call, so the caller may build them on the stack.
void AnalyticsManagerBase::LogLevelProgress(std::span<const kv> i_Params) {
    SendLevelEvent("LogLevelProgress", i_Params);
}

// AppMetrica gets the number of stars under "rate_result", while the other services get only the
// result text. The overload below has no stars and puts the text under that same key, so the key
// can hold either form.
void AnalyticsManagerBase::LogRateUsEvent(std::string_view i_RateUsResult, int i_NumberOfStars) {
    LogEvent("RateUs", i_RateUsResult, "None");
    const std::array<std::pair<std::string, std::string>, 1> pairs{
        std::pair{std::string("rate_result"), std::to_string(i_NumberOfStars)}};
    LogAppMetricaEvent(k_AM_RateUs, pairs);
}

void AnalyticsManagerBase::LogRateUsEvent(std::string_view i_RateUsResult) {
    LogEvent("RateUs", i_RateUsResult, "None");
    const std::array<std::pair<std::string, std::string>, 1> pairs{
        std::pair{std::string("rate_result"), std::string(i_RateUsResult)}};
    LogAppMetricaEvent(k_AM_RateUs, pairs);
}

// Passes no parameters, so Firebase receives the three-text form, as it does for the rating and
// notification events.
void AnalyticsManagerBase::LogOpenUrlEvent() {
    LogEvent("OpenUrlAppPage", "None", "None");
}

void AnalyticsManagerBase::LogOpenFromNotification(std::string_view i_Name) {
    LogEvent("LogOpenFromNotification", i_Name, "None");
}

// Firebase gets either the parameters or the action and label, never both: as soon as there is one
// record, the texts are left out and must be repeated as records if they matter there. The value
// reaches GameAnalytics alone, as a float. The two halves are independent, so one service being
// off or not ready does not hold back the other.
void AnalyticsManagerBase::LogEvent(std::string_view i_EventCategory, std::string_view i_EventAction,
                                    std::string_view i_EventLabel, std::int64_t i_Value,
                                    std::span<const kv> i_FirebaseEventTypes) {
    if (IsFirebaseAnalyticsEnabled() && IsFirebaseInitialized()) {
        if (auto* firebase = Service<platform::firebase::FirebaseAnalytics>()) {
            if (!i_FirebaseEventTypes.empty()) {
                // The list is a member reused between calls, so the records of the previous event
                // have to go first.
                m_ParametersList.clear();
                for (const kv& record : i_FirebaseEventTypes) {
                    if (record.IsString) {
                        // Only a view of the text is stored, so the caller's records must live
                        // until the Firebase call below returns. The views left in the list
                        // afterwards are not read again, as the next use clears it. A record with
                        // none of the three type flags is left out.
                        m_ParametersList.push_back({record.key, std::string_view(record.valueString)});
                    } else if (record.IsLong) {
                        m_ParametersList.push_back({record.key, record.valueLong});
                    } else if (record.IsDouble) {
                        m_ParametersList.push_back({record.key, record.valueDouble});
                    }
                }
                firebase->LogEvent(i_EventCategory, m_ParametersList);
            } else {
                firebase->LogEvent(i_EventCategory, i_EventAction, i_EventLabel);
            }
        }
    }
    if (IsGameAnalyticsEnabled() && m_IsGameAnalyticsInitialized) {
        // The launch report gets its own id and value here: 4 launches and 17 attempts give
        // "LogAppLaunchEvent:GameLaunchCount:4" with the value 17. The action, label and value
        // passed in are not used for it.
        if (i_EventCategory == "LogAppLaunchEvent") {
            const StorageManager& storage = StorageData();
            LogGameAnalyticsEvent("LogAppLaunchEvent", "GameLaunchCount",
                                  std::to_string(storage.GameLaunchCount()),
                                  static_cast<float>(storage.TotalAttempts()));
        } else {
            LogGameAnalyticsEvent(i_EventCategory, i_EventAction, i_EventLabel, static_cast<float>(i_Value));
        }
    }
}

void AnalyticsManagerBase::LogGameAnalyticsEvent(std::string_view i_EventCategory,
                                                 std::string_view i_EventAction,
                                                 std::string_view i_EventLabel, float i_Value,
                                                 std::span<const kv> /*i_FirebaseEventTypes*/) {
    // Tested here as well as in LogEvent, because the ad reports call this method directly.
    if (!IsGameAnalyticsEnabled() || !m_IsGameAnalyticsInitialized) return;
    auto* gameAnalytics = Service<platform::gameanalytics::GameAnalytics>();
    if (gameAnalytics == nullptr) return;
    // One reused buffer, so an event id costs no allocation once it has grown to size.
    m_EventId.assign(i_EventCategory);
    // Joins the parts with colons and stops at the first empty one, so a label without an action
    // is dropped. "RateUs", "Later" and "None" give "RateUs:Later:None".
    if (!i_EventAction.empty()) {
        m_EventId.append(":").append(i_EventAction);
        if (!i_EventLabel.empty()) m_EventId.append(":").append(i_EventLabel);
    }
    gameAnalytics->NewDesignEvent(m_EventId, i_Value);
}

// Goes to Firebase alone, under the fixed category "Critical", and the value is not sent. It asks
// only whether Firebase is ready, not whether Firebase analytics is enabled, so these events still
// go out when the ordinary ones are switched off.
void AnalyticsManagerBase::LogEventCritical(std::string_view i_EventAction, std::string_view i_EventLabel,
                                            std::int64_t /*i_Value*/) {
    if (!IsFirebaseInitialized()) return;
    if (auto* firebase = Service<platform::firebase::FirebaseAnalytics>()) {
        firebase->LogEvent("Critical", i_EventAction, i_EventLabel);
    }
}

void AnalyticsManagerBase::LogGAException(std::string_view i_FuctionName, std::string_view i_ExMessage,
                                          std::string_view i_StackTrace) {
    if (!IsGameAnalyticsEnabled()) return;
    auto* gameAnalytics = Service<platform::gameanalytics::GameAnalytics>();
    if (gameAnalytics == nullptr) return;
    // Raises the limit by 5 for each exception reported, for example from 100 to 105, so that
    // errors counted earlier do not use up the room for this one.
    gameAnalytics->SetAllowedErrorCount(gameAnalytics->AllowedErrorCount() + 5);
    gameAnalytics->ReportException(std::string(i_FuctionName) + " Error: " + std::string(i_ExMessage),
                                   i_StackTrace);
}

// Goes to Firebase only, as its standard screen-view event; nothing is sent, or kept for later,
// before Firebase is ready.
void AnalyticsManagerBase::LogScreen(std::string_view i_ScreenName) {
    if (!IsFirebaseAnalyticsEnabled() || !IsFirebaseInitialized()) return;
    if (auto* firebase = Service<platform::firebase::FirebaseAnalytics>()) {
        firebase->LogEvent(platform::firebase::FirebaseAnalytics::kEventScreenView, i_ScreenName, "Custom");
    }
}

// A property set before Firebase is ready is lost, so callers need to wait for
// OnFirebaseInitializedEvent or set it again.
void AnalyticsManagerBase::SetProperty(std::string_view i_Key, std::string_view i_Value) {
    if (!IsFirebaseAnalyticsEnabled() || !IsFirebaseInitialized()) return;
    if (auto* firebase = Service<platform::firebase::FirebaseAnalytics>())
        firebase->SetUserProperty(i_Key, i_Value);
}

// Every AppsFlyer event in this class passes here, so this one test covers events raised before
// InitAppsFlyer has finished.
void AnalyticsManagerBase::LogAppsFlyerEvent(std::string_view i_EventName,
                                             const std::map<std::string, std::string>& i_EventValue) {
    if (!m_IsAppsFlyerInitialized) return;
    if (auto* appsFlyer = Service<platform::appsflyer::AppsFlyer>())
        appsFlyer->sendEvent(i_EventName, i_EventValue);
}

// Starts the shared parameter map afresh, so entries from an earlier event do not leak into the
// next; the level is the one entry put in here.
void AnalyticsManagerBase::InitAppMetricaParamsDic() {
    m_AppMetricaParams.clear();
    m_AppMetricaParams["level"] = std::to_string(CurrentLevel());
}

// AppsFlyer calls this and the three methods below on the listener given to initSDK. They look the
// service up again instead of keeping a pointer to it.
void AnalyticsManagerBase::onConversionDataSuccess(const std::string& conversionData) {
    if (auto* appsFlyer = Service<platform::appsflyer::AppsFlyer>()) {
        appsFlyer->AFLog("didReceiveConversionData", conversionData);
        platform::appsflyer::AppsFlyer::CallbackStringToDictionary(conversionData);
    }
}

void AnalyticsManagerBase::onConversionDataFail(const std::string& error) {
    if (auto* appsFlyer = Service<platform::appsflyer::AppsFlyer>()) {
        appsFlyer->AFLog("didReceiveConversionDataWithError", error);
    }
}

// Handles the data of an app opened through a link, in the same way as the conversion data above;
// the failure counterpart below only writes the error to the log.
void AnalyticsManagerBase::onAppOpenAttribution(const std::string& attributionData) {
    if (auto* appsFlyer = Service<platform::appsflyer::AppsFlyer>()) {
        appsFlyer->AFLog("onAppOpenAttribution", attributionData);
        platform::appsflyer::AppsFlyer::CallbackStringToDictionary(attributionData);
    }
}

void AnalyticsManagerBase::onAppOpenAttributionFailure(const std::string& error) {
    if (auto* appsFlyer = Service<platform::appsflyer::AppsFlyer>())
        appsFlyer->AFLog("onAppOpenAttributionFailure", error);
}

// The base class starts first, so ad reports and AppsFlyer are running before the permission
// dialog can appear. Android has required this permission at run time since version 13; a
// permission already granted is not asked for again.
void AnalyticsManager::Start() {
    AnalyticsManagerBase::Start();
    if (auto* permissions = Service<platform::PermissionService>()) {
        if (!permissions->HasUserAuthorizedPermission(kNotificationPermission)) {
            permissions->RequestUserPermission(kNotificationPermission);
        }
    }
}

// Polls the flag set by the dependency check and does the rest of the Firebase setup in the first
// frame that sees it true. Later frames leave at the first test.
void AnalyticsManager::Update() {
    if (isInitalized || !IsFirebaseInitialized()) return;
    // Set before the work below, so the handlers are added and the event raised only once.
    isInitalized = true;
    // Collection is switched on before OnFirebaseInitialized, whose subscribers go on to send
    // reports.
    if (auto* firebase = Service<platform::firebase::FirebaseAnalytics>())
        firebase->SetAnalyticsCollectionEnabled(true);
    if (auto* messaging = Service<platform::firebase::Messaging>()) {
        // Push messages have no use in this game yet; the handlers only keep the subscription alive.
        m_MessagingTokens = {messaging->TokenReceived.Add([](const std::string&) {}),
                             messaging->MessageReceived.Add([](const std::string&) {})};
        messaging->NoteSubscribed();
    }
    // Comes last, because it raises the event that others take as the sign that Firebase is ready.
    OnFirebaseInitialized();
}

void AnalyticsManager::OnDestroy() {
    AnalyticsManagerBase::OnDestroy();
    // The two tokens exist only if Update found the messaging service, so the size test covers an
    // object destroyed before Firebase was ready. The order matches the one in Update: token
    // handler first, message handler second.
    if (auto* messaging = Service<platform::firebase::Messaging>();
        messaging != nullptr && m_MessagingTokens.size() == 2) {
        messaging->TokenReceived.Remove(m_MessagingTokens[0]);
        messaging->MessageReceived.Remove(m_MessagingTokens[1]);
    }
}

// Reports both directions, with "True" on going to the background and "False" on return. Firebase
// gets a screen view and an event; GameAnalytics gets only the event, as
// "OnApplicationPause:True:None" for a pause.
void AnalyticsManager::OnApplicationPause(bool paused) {
    const std::string_view state = paused ? "True" : "False";
    LogScreen(paused ? "OnApplicationPause_True" : "OnApplicationPause_False");
    LogEvent("OnApplicationPause", state, "None");
}

}  // namespace VelmoraSDKSlim
