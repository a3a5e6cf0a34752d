/*
 * Runs the ad life cycle from awake to destroy and feeds the results back into pacing. Awake finds
 * the network and subscribes to the global ad events; InitMediation then starts the network, whose
 * ready callback opens the m_IsInit gate and schedules the first banner and interstitial load. A
 * show request refills a member callback holder and passes it to the network. Shown and closed
 * events return through the global subscriptions, which update the counters and the cool-down in
 * StorageManager. The level hooks use that state: LevelCompleted or LevelFailed must come before
 * the LevelLoaded that decides on an interstitial.
 */
#include "sdk/ads/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/crosspromotion/CrossPromotionHooks.h"
#include "sdk/ads/overlays/AdsInterstitialPreview.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/remote/RemoteSettingsManager.h"

namespace VelmoraSDKSlim {

void AdsManagerBase::OnAwakeEvent() {
    Singleton<AdsManager>::OnAwakeEvent();
    // The editor-only switch never holds on a device.
    AdsAlwaysAvailableInEditor = false;
    SetRefs();
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated +=
        engine::Bind(this, &AdsManagerBase::OnFirebaseRemotConfigUpdated);
    // The first interstitial of a run waits the cool-down too.
    StorageManager::Instance().InterstitialCoolDownCounter = RemoteValues().InterstitialCoolDown;
    // The global events are static and outlive this object, and two of the handlers capture it.
    // The ids are kept so that OnDestroy can remove these same handlers; each index must stay
    // paired with its event in both places.
    const std::weak_ptr<const void> lifetime = LifetimeToken();
    m_GlobalSubscriptions[0] =
        BannerEventsGlobal.ShownEvent.Add([](const std::string&) { OnBannerShown.Raise(); }, lifetime);
    m_GlobalSubscriptions[1] =
        BannerEventsGlobal.HiddenEvent.Add([](const std::string&) { OnBannerHidden.Raise(); }, lifetime);
    m_GlobalSubscriptions[2] = InterstitialEventsGlobal.ShownEvent.Add(
        [this](const std::string& placement) { onInterstitialShown(placement); }, lifetime);
    m_GlobalSubscriptions[3] = RewardVideoEventsGlobal.CloseEvent.Add(
        [this](const std::string& placement, bool success) { onRewardVideoClosed(placement, success); },
        lifetime);
    Invoke(&AdsManagerBase::RemoteConfigTimeout, RemoteConfigTimeoutSeconds);
}

void AdsManagerBase::OnFirebaseRemotConfigUpdated(bool /*i_UpdateResult*/) {
    CancelInvoke(&AdsManagerBase::RemoteConfigTimeout);
}

void AdsManagerBase::OnDestroy() {
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated -=
        engine::Bind(this, &AdsManagerBase::OnFirebaseRemotConfigUpdated);
    BannerEventsGlobal.ShownEvent.Remove(m_GlobalSubscriptions[0]);
    BannerEventsGlobal.HiddenEvent.Remove(m_GlobalSubscriptions[1]);
    InterstitialEventsGlobal.ShownEvent.Remove(m_GlobalSubscriptions[2]);
    RewardVideoEventsGlobal.CloseEvent.Remove(m_GlobalSubscriptions[3]);
    // The token is still valid here only if the launch interstitial was asked for and its ready
    // event never came.
    if (IMediationNetwork* network = MediationNetwork(); network && m_LaunchInterstitialToken.IsValid()) {
        network->OnInterstitialAdReadyEvent.Remove(m_LaunchInterstitialToken);
    }
}

// A network assigned in the scene data is kept; the children are searched only when there is none.
void AdsManagerBase::SetRefs() {
    // The network's reports reach the main thread through the engine's dispatcher, drained every frame.
    if (!Network) Network = gameObject().GetComponentInChildren<AdmobMediation>(true);
}

IMediationNetwork* AdsManagerBase::MediationNetwork() const {
    return Network.Get();
}

// Starts the network at most once. A call refused because the network is missing or the remote
// switch is off does not set the flag, so the caller can try again later.
void AdsManagerBase::InitMediation() {
    IMediationNetwork* network = MediationNetwork();
    if (network == nullptr || !IsAdsMediationRemotelyEnabled() || m_WasInitMediationCalled) return;
    m_WasInitMediationCalled = true;
    // The listener is added before Init so that a ready event raised during the start is not
    // missed.
    if (RemoteValues().InterstitalSessionStartEnabled) {
        m_LaunchInterstitialToken =
            network->OnInterstitialAdReadyEvent.Add([this] { ShowInterstitialOnLaunch(); });
    }
    // The network may report ready after this manager is gone, so the token is checked before
    // `this` is touched.
    network->Init([this, alive = LifetimeToken()] {
        if (!alive.expired()) onAdsMediationInitialized();
    });
}

// The gate opens before the event is raised, so a listener may request an ad at once. DelayedStart
// follows after BannerDelayStart, 1 second unless the scene sets another value.
void AdsManagerBase::onAdsMediationInitialized() {
    m_IsInit = true;
    OnAdsMediationInitialized.Raise();
    Invoke(&AdsManagerBase::DelayedStart, BannerDelayStart);
}

// The remote switches are read here, after the delay, so a change made meanwhile counts.
// ShowBanner and LoadInterstitial apply the remaining gates themselves, removed ads among them.
void AdsManagerBase::DelayedStart() {
    if (IsBannerRemotelyEnabled() && AutoShowBanner) ShowBanner();
    if (IsInterstitialRemotelyEnabled()) LoadInterstitial();
}

// The four switch checks read the remote values at each call instead of keeping a copy. Awake
// clears the editor flag, which leaves the remote value to decide unless the flag is set again.
bool AdsManagerBase::IsAdsMediationRemotelyEnabled() const {
    return AdsAlwaysAvailableInEditor || RemoteValues().IsAdsEnabled;
}

bool AdsManagerBase::IsBannerRemotelyEnabled() const {
    return RemoteValues().IsBannerEnabled || AdsAlwaysAvailableInEditor;
}

bool AdsManagerBase::IsInterstitialRemotelyEnabled() const {
    return RemoteValues().IsInterstitialEnabled || AdsAlwaysAvailableInEditor;
}

bool AdsManagerBase::IsRewardVideoRemotelyEnabled() const {
    return RemoteValues().IsRewardVideosEnabled || AdsAlwaysAvailableInEditor;
}

bool AdsManagerBase::IsRemovedAds() const {
    return StorageManager::Instance().RemovedAds();
}

namespace {
// A tester's debug build may stand dummy ads in for the network's; a player's build never does.
bool UseDummyAds() {
    // Without a config there are no dummy ads.
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr && config->AdsMediation.UseDummyAdsOnDevice();
}
}  // namespace

// The conditions run from left to right, so the network is asked, which may start a load, only
// once it is ready and ads are switched on. With dummy ads on, the answer is true even before the
// network is ready.
bool AdsManagerBase::IsInterstitialLoaded() const {
    IMediationNetwork* network = MediationNetwork();
    if (IsAdsMediationRemotelyEnabled() && m_IsInit && network != nullptr &&
        network->IsInterstitialAvailable())
        return true;
    return UseDummyAds();
}

// Works like IsInterstitialLoaded. It does not look at removed ads, since rewarded videos stay
// available after that purchase.
bool AdsManagerBase::IsRewardVideoLoaded() const {
    IMediationNetwork* network = MediationNetwork();
    if (IsAdsMediationRemotelyEnabled() && m_IsInit && network != nullptr &&
        network->IsRewardVideoAvailable())
        return true;
    return UseDummyAds();
}

// Counts the 2-second timer down by the frame time and raises the event only when the answer
// differs from the last one. The stored state starts as false, so the first event reports that a
// video became available.
void AdsManagerBase::Update() {
    if (!m_IsInit) return;
    // Asking the network may start a load, so availability is polled, not asked every frame.
    m_RVAvailbilityCounterChecker -= static_cast<float>(engine::Engine::Get().time().deltaTime());
    if (m_RVAvailbilityCounterChecker > 0.0f) return;
    // The timer restarts from the full 2 seconds and drops the overshoot: with 0.010 left, a frame
    // of 0.016 gives -0.006, and the next poll is again 2 seconds away.
    m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
    const bool available = IsRewardVideoLoaded();
    if (available == m_RVAvailabilityState) return;
    m_RVAvailabilityState = available;
    OnRewardVideoAvailabilityChange.Raise(available);
}

// A request refused by a gate returns before the holder is refilled, so the callbacks of an
// earlier banner stay in place and none of the new ones is called.
void AdsManagerBase::ShowBanner(BannerShown i_ShownCallback, std::string_view i_PlacementId,
                                BannerHidden i_HiddenCallback, BannerFailed i_FailedCallback,
                                BannerDestroyed i_DestroyedCallback) {
    IMediationNetwork* network = MediationNetwork();
    if (!m_IsInit || network == nullptr || !IsAdsMediationRemotelyEnabled() || !IsBannerRemotelyEnabled() ||
        IsRemovedAds()) {
        return;
    }
    m_BannerEventsDummy.ResetCallbacks(BannerEventsGlobal, std::move(i_ShownCallback),
                                       std::move(i_HiddenCallback), std::move(i_FailedCallback),
                                       std::move(i_DestroyedCallback), std::string(i_PlacementId));
    network->ShowBanner(m_BannerEventsDummy);
}

// Hiding and destroying skip the remote switches and removed ads, so a banner already on screen
// can still be taken down after ads are switched off or bought out.
void AdsManagerBase::HideBanner() {
    if (IMediationNetwork* network = MediationNetwork(); m_IsInit && network) network->HideBanner();
}

void AdsManagerBase::DestroyBanner() {
    if (IMediationNetwork* network = MediationNetwork(); m_IsInit && network) network->DestroyBanner();
}

void AdsManagerBase::LoadInterstitial() {
    IMediationNetwork* network = MediationNetwork();
    if (!m_IsInit || network == nullptr || !IsAdsMediationRemotelyEnabled() || IsRemovedAds() ||
        !IsInterstitialRemotelyEnabled()) {
        return;
    }
    network->LoadInterstitial();
}

// After the gates, a loaded ad shows through the preview or directly; otherwise the
// cross-promotion video is tried and a new load begins. This method does not check the cool-down
// itself: level-end requests are decided earlier by InterstitialHandler, while a direct call, such
// as the one at launch, goes straight through.
void AdsManagerBase::ShowInterstitial(InterstitialShown i_InterstitialShown, std::string_view i_PlacementId,
                                      InterstitialOpen i_InterstitialOpen,
                                      InterstitialClose i_InterstitialClose,
                                      InterstitialShownFail i_InterstitialShownFail) {
    IMediationNetwork* network = MediationNetwork();
    if (!m_IsInit || network == nullptr || !IsAdsMediationRemotelyEnabled() ||
        !IsInterstitialRemotelyEnabled() || IsRemovedAds()) {
        return;
    }
    // The holder is filled before either path because the preview's callback reads this member
    // when its countdown ends.
    m_InterstitialEventsDummy.ResetCallbacks(InterstitialEventsGlobal, std::move(i_InterstitialShown),
                                             std::move(i_InterstitialOpen), std::move(i_InterstitialClose),
                                             std::move(i_InterstitialShownFail), std::string(i_PlacementId));
    if (IsInterstitialLoaded()) {
        AdsInterstitialPreview* preview = InterstitialPreview.Get();
        if (ShowInterstitialPreview && preview != nullptr) {
            // The preview counts down, then asks for the ad; the network may be gone by then.
            preview->Show([this, alive = LifetimeToken()] {
                if (alive.expired()) return;
                if (IMediationNetwork* live = MediationNetwork())
                    live->ShowInterstitial(m_InterstitialEventsDummy, false);
            });
        } else {
            network->ShowInterstitial(m_InterstitialEventsDummy, false);
        }
        return;
    }
    // The cross-promotion video takes the place of the missing interstitial; the caller's callbacks are not
    // called on this path.
    if (auto* video = engine::Engine::Get().scenes().FindObjectOfType<IVideoInterstitial>())
        video->ShowVideoInterstitial();
    // Asks for a load now so that a later request can find an ad ready.
    LoadInterstitial();
}

// When no video is loaded the call ends without showing anything, calling a callback or starting a
// load. Callers can ask IsRewardVideoLoaded first.
void AdsManagerBase::ShowRewardVideo(RewardVideoSuccess i_SuccessCallback, std::string_view i_PlacementName,
                                     RewardVideoOpen i_OpenCallback, RewardVideoClose i_CloseCallback,
                                     RewardVideoFail i_FailCallback) {
    IMediationNetwork* network = MediationNetwork();
    // Removing the ads does not remove rewarded videos: the player asks for them.
    if (!m_IsInit || network == nullptr || !IsAdsMediationRemotelyEnabled() ||
        !IsRewardVideoRemotelyEnabled()) {
        return;
    }
    m_RewardVideoCallbacksDummy.ResetCallbacks(RewardVideoEventsGlobal, std::move(i_SuccessCallback),
                                               std::move(i_OpenCallback), std::move(i_CloseCallback),
                                               std::move(i_FailCallback), std::string(i_PlacementName));
    if (IsRewardVideoLoaded()) network->ShowRewardVideo(m_RewardVideoCallbacksDummy, false);
}

// Folds the two callbacks into one close callback, where the success flag picks which of them
// runs. An empty callback is skipped: a video closed early with no fail callback simply does
// nothing more for the caller.
void AdsManagerBase::ShowRewardVideo(AdCallback i_CloseWithSuccessCallback,
                                     AdCallback i_CloseWithFailCallback, std::string_view i_PlacementName) {
    RewardVideoClose close = [success = std::move(i_CloseWithSuccessCallback),
                              fail = std::move(i_CloseWithFailCallback)](const std::string&,
                                                                         bool i_IsRVSuccess) {
        const AdCallback& chosen = i_IsRVSuccess ? success : fail;
        if (chosen) chosen();
    };
    ShowRewardVideo(RewardVideoSuccess{}, i_PlacementName, RewardVideoOpen{}, std::move(close),
                    RewardVideoFail{});
}

void AdsManagerBase::LoadRewardedVideo() {
    IMediationNetwork* network = MediationNetwork();
    if (m_IsInit && network && IsAdsMediationRemotelyEnabled() && IsRewardVideoRemotelyEnabled()) {
        network->LoadRewardedVideo();
    }
}

// Needs only a network, not a finished start, so the panel can also be requested while mediation
// is not ready.
void AdsManagerBase::ShowMediationDebugPanel() {
    if (IMediationNetwork* network = MediationNetwork()) network->ShowMediationDebugger();
}

// Runs from the global shown event, so launch and debug interstitials count as well as level-end
// ones. The cool-down restarts when the ad appears, not when it closes.
void AdsManagerBase::onInterstitialShown(const std::string& /*i_PlacementName*/) {
    StorageManager& storage = StorageManager::Instance();
    storage.SetTotalInterstitialsWatched(storage.TotalInterstitialsWatched() + 1);
    storage.InterstitialCoolDownCounter = RemoteValues().InterstitialCoolDown;
}

// A video closed without success changes nothing: no count, no cool-down and no mark on the level.
// After a success with 40 left on the counter and a RewardVideoCoolDown of 20, the counter holds
// 20, neither 40 nor 60.
void AdsManagerBase::onRewardVideoClosed(const std::string& /*i_PlacementName*/, bool i_IsRVSuccess) {
    if (!i_IsRVSuccess) return;
    StorageManager& storage = StorageManager::Instance();
    storage.SetTotalVideosWatched(storage.TotalVideosWatched() + 1);
    // A watched video delays the next interstitial by its own cool-down, replacing what was left.
    storage.InterstitialCoolDownCounter = RemoteValues().RewardVideoCoolDown;
    m_IsRewardVideoShownOnThisLevel = true;
}

int AdsManagerBase::CurrentLevelForPacing() const {
    return StorageManager::Instance().CurrentLevel();
}

// Decides on the interstitial for the level that has just ended, using the result left by
// LevelCompleted or LevelFailed. A first attempt or a rewarded video watched since the last load
// skips the decision.
void AdsManagerBase::LevelLoaded() {
    StorageManager& storage = StorageManager::Instance();
    // The stored level is lowered only for the length of the decision: with 6 stored,
    // CurrentLevelForPacing reads 5, and then 6 is put back. An early exit between the two writes
    // would leave the player's stored level one too low.
    if (!storage.IsFirstAttempt() && !m_IsRewardVideoShownOnThisLevel) {
        // The decision sees the level that just ended: a completion has already moved the level on.
        storage.SetCurrentLevel(storage.CurrentLevel() - 1);
        TryShowInterstitial(m_IsLevelCompleted);
        storage.SetCurrentLevel(storage.CurrentLevel() + 1);
    }
    // Cleared on each load, even when no decision was made, so one watched video holds back the
    // interstitial of a single load.
    m_IsRewardVideoShownOnThisLevel = false;
}

// In the time-based mode the level result is not used; otherwise it selects the completed or
// failed rule.
void AdsManagerBase::TryShowInterstitial(bool i_IsLevelCompleted) {
    using Type = VelmoraSDKSlim::InterstitialHandler::InterstitialType;
    if (RemoteValues().IsInterstitialTimeBased()) {
        InterstitialHandler.TryShowInterstitial(Type::TimeBased);
    } else {
        InterstitialHandler.TryShowInterstitial(i_IsLevelCompleted ? Type::LevelCompleted
                                                                   : Type::LevelFailed);
    }
}

// The setting is read again because it may have changed since InitMediation added the listener.
// The first ready event uses up the listener whether or not an ad is shown, and the emptied token
// keeps OnDestroy from removing it a second time.
void AdsManagerBase::ShowInterstitialOnLaunch() {
    if (RemoteValues().InterstitalSessionStartEnabled) ShowInterstitial();
    // At most once per run.
    if (IMediationNetwork* network = MediationNetwork(); network && m_LaunchInterstitialToken.IsValid()) {
        network->OnInterstitialAdReadyEvent.Remove(m_LaunchInterstitialToken);
        m_LaunchInterstitialToken = {};
    }
}

// Both interstitial debug calls go through InterstitialHandler, not straight to ShowInterstitial,
// so its decision still applies.
void AdsManagerBase::ShowInterstitialTimedBased_Debug() {
    InterstitialHandler.TryShowInterstitial(VelmoraSDKSlim::InterstitialHandler::InterstitialType::TimeBased);
}

void AdsManagerBase::ShowInterstitialNormal_Debug() {
    InterstitialHandler.TryShowInterstitial(
        VelmoraSDKSlim::InterstitialHandler::InterstitialType::LevelCompleted);
}

// The callbacks are empty, but a video watched to the end still reaches onRewardVideoClosed and
// changes the real counter and cool-down.
void AdsManagerBase::ShowRewardVideo_Debug() {
    ShowRewardVideo(AdCallback{}, AdCallback{}, AdPlacements::Debug);
}

// Forwarded without the m_IsInit check, so the network also hears of pauses during its own start.
void AdsManagerBase::OnApplicationPause(bool paused) {
    if (IMediationNetwork* network = MediationNetwork()) network->OnApplicationPause(paused);
}

}  // namespace VelmoraSDKSlim
