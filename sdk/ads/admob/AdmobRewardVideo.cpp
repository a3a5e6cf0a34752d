/*
 * Loads, holds and shows the rewarded videos of one floor and makes sure a reward is reported
 * once. The client's reward callback only sets an atomic flag, which Update or the dismissal
 * handler takes on the main thread. Each show ends in the dismissal or the failure handler, which
 * restores the audio, lets app-open ads through again and asks for the next video.
 */
#include "sdk/ads/admob/AdmobRewardVideo.h"

#include "engine/loop/Engine.h"
#include "platform/ads/AdClient.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/admob/MainThreadPost.h"
#include "sdk/ads/appopen/AppOpenAdController.h"
#include "sdk/ads/settings/AdsMediationEditor.h"
#include "sdk/core/utils/Utils.h"

namespace VelmoraSDKSlim {

namespace {
// The dismissal is reported a moment after the client closes the ad, so a reward granted at the very end is
// reported first.
constexpr double kDismissReportDelay = 0.05;
}  // namespace

std::string AdmobRewardVideo::m_RewardVideoAdUnitId() const {
    if (admobMediation == nullptr) return AdsMediationEditor::k_Unset;
    const AdmobAdUnitIds& ids = admobMediation->Ids;
    if (rewardedPlacement == RewardedPlacement::RewardedHigh) {
        return k_IsAndroid ? ids.AdmobRewardVideoAdUnitIdAndroidHigh : ids.AdmobRewardVideoAdUnitIdIOSHigh;
    }
    return k_IsAndroid ? ids.AdmobRewardVideoAdUnitIdAndroidLow : ids.AdmobRewardVideoAdUnitIdIOSLow;
}

void AdmobRewardVideo::CreateRewardedAd() {
    const double now = engine::Engine::Get().time().time();
    // `delay` holds the time of the last load attempt, not a duration. After an attempt at second
    // 100, calls return here until 100 + k_MinSecondsBetweenLoads, which keeps repeated
    // availability questions from flooding the client.
    if (now - delay < k_MinSecondsBetweenLoads) return;
    // Noted before the client is looked up, so an attempt without a client counts as well.
    delay = now;
    // An ad on screen stays there; it only cannot be shown again.
    if (rewardedAd && !m_IsShowing) rewardedAd->Destroy();
    platform::ads::AdClient* client = AdmobMediation::Client();
    if (client == nullptr) return;
    engine::MainThreadDispatcher& dispatcher = engine::Engine::Get().dispatcher();
    client->Load(
        platform::ads::AdFormat::Rewarded, m_RewardVideoAdUnitId(),
        [&dispatcher, self = engine::Ref<AdmobRewardVideo>(this)](
            std::shared_ptr<platform::ads::FullScreenAd> ad, std::optional<platform::ads::AdError> error) {
            if (error || !ad) return;
            PostToMainThread(dispatcher, self, [ad](AdmobRewardVideo& live) {
                // Hold would replace rewardedAd, which is still the video on screen, so an ad that
                // arrives during a show is dropped.
                if (!live.m_IsShowing) live.Hold(ad);
            });
        });
}

void AdmobRewardVideo::Hold(std::shared_ptr<platform::ads::FullScreenAd> ad) {
    rewardedAd = std::move(ad);
    engine::MainThreadDispatcher& dispatcher = engine::Engine::Get().dispatcher();
    const engine::Ref<AdmobRewardVideo> self(this);
    rewardedAd->events.OnFullScreenContentOpened.Set([&dispatcher, self] {
        PostToMainThread(dispatcher, self, [](AdmobRewardVideo& live) { live.OnAdOpeningEvent.Raise(); });
    });
    rewardedAd->events.OnFullScreenContentClosed.Set([&dispatcher, self] {
        // Waits on the main thread for kDismissReportDelay, which gives the reward callback time
        // to set its flag before the dismissal handler reads it.
        PostToMainThread(
            dispatcher, self, [](AdmobRewardVideo& live) { live.OnRewardedAdDismissedEvent(); },
            kDismissReportDelay);
    });
    rewardedAd->events.OnFullScreenContentFailed.Set([&dispatcher, self](platform::ads::AdError error) {
        PostToMainThread(dispatcher, self,
                         [error](AdmobRewardVideo& live) { live.OnRewardedAdFailedToShow(error); });
    });
}

bool AdmobRewardVideo::IsRewardVideoAvailable() {
    // A video on screen counts as not available, and asking during a show also goes on to the load
    // attempt.
    if (!m_IsShowing && rewardedAd && rewardedAd->CanShowAd()) return true;
    CreateRewardedAd();
    return false;
}

void AdmobRewardVideo::LoadRewardVideo() {
    if (rewardedAd && !rewardedAd->CanShowAd()) CreateRewardedAd();
}

void AdmobRewardVideo::ShowRewardVideo(RewardVideoEvents& i_RewardVideoEvents, bool i_IsDummyAd) {
    if (m_IsShowing) {
        // The video on screen keeps the callbacks of its own request; this one closes without a reward.
        i_RewardVideoEvents.OnFailed(IAdNetworkError(4, "Another full-screen ad is showing."));
        // OnClosed(false) follows the failure so that a caller waiting only for the close can
        // continue.
        i_RewardVideoEvents.OnClosed(false);
        return;
    }
    m_RewardVideoEventsDummy = i_RewardVideoEvents;
    // A dummy request only stores the holder; nothing is shown or reported from here.
    if (i_IsDummyAd) return;
    if (!IsRewardVideoAvailable()) {
        LoadRewardVideo();
        return;
    }
    m_IsShowing = true;
    AppOpenAdController::IsOtherAdsClosed = false;
    // Both reward flags are reset before Show, so a reward left from an earlier video cannot be
    // credited to this one.
    m_IsRewardReported = false;
    m_IsRVSuccess->store(false);
    Utils::MuteAllAudioSources();
    // The callback shares ownership of the flag instead of capturing this object, so it can still
    // write to it after the component is gone.
    rewardedAd->Show([earned = m_IsRVSuccess] { earned->store(true); });
}

void AdmobRewardVideo::Update() {
    // exchange reads and clears the flag in one step, so Update and the dismissal handler cannot
    // both report the same reward.
    if (m_IsRVSuccess->exchange(false)) ReportReward();
}

void AdmobRewardVideo::ReportReward() {
    // Tells the dismissal handler that OnClosed has been sent. The holder thus gets OnClosed(true)
    // when the reward is reported, which may be before the video leaves the screen.
    m_IsRewardReported = true;
    if (!m_RewardVideoEventsDummy) return;
    m_RewardVideoEventsDummy->OnSuccess();
    m_RewardVideoEventsDummy->OnClosed(true);
}

void AdmobRewardVideo::OnRewardedAdDismissedEvent() {
    // Ignores a dismissal when no show is under way, for instance after the failure handler has
    // already finished it.
    if (!m_IsShowing) return;
    // A reward earned in the last moment before the close is still reported once; without one the video
    // closes without success, so the screen that offered it can go on.
    if (m_IsRVSuccess->exchange(false)) ReportReward();
    if (!m_IsRewardReported && m_RewardVideoEventsDummy) m_RewardVideoEventsDummy->OnClosed(false);
    m_IsShowing = false;
    AppOpenAdController::IsOtherAdsClosed = true;
    Utils::UnMuteAllAudioSources();
    // Has to follow the clearing of m_IsShowing: CreateRewardedAd destroys the finished ad only
    // when no video is showing.
    LoadRewardVideo();
}

void AdmobRewardVideo::OnRewardedAdFailedToShow(const platform::ads::AdError& error) {
    if (!m_IsShowing) return;
    // Cleared before the reports, so a handler may ask for another video at once.
    m_IsShowing = false;
    AppOpenAdController::IsOtherAdsClosed = true;
    Utils::UnMuteAllAudioSources();
    OnAdFailedToShowEvent.Raise();
    if (m_RewardVideoEventsDummy) {
        m_RewardVideoEventsDummy->OnFailed(IAdNetworkError(error.code, error.message));
        m_RewardVideoEventsDummy->OnClosed(false);
    }
    LoadRewardVideo();
}

RewardVideoEvents& AdmobRewardVideo::PrepareSimulatedHolder() {
    // Keeps the holder of an earlier request if there is one; otherwise the simulation reports to
    // the global reward events.
    if (!m_RewardVideoEventsDummy) {
        m_RewardVideoEventsDummy.emplace();
        m_RewardVideoEventsDummy->InjectCallBacks(AdsManagerBase::RewardVideoEventsGlobal, true);
    }
    return *m_RewardVideoEventsDummy;
}

void AdmobRewardVideo::OnDestroy() {
    // A video still on screen is not destroyed along with the component.
    if (rewardedAd && !m_IsShowing) rewardedAd->Destroy();
}

}  // namespace VelmoraSDKSlim
