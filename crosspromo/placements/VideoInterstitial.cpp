/*
 * Keeps one full-screen video prepared behind a hidden overlay and plays it on request. A request
 * to the service returns through OnAdCashed, InitVideoInterstitial loads the player, and
 * ShowVideoInterstitial shows the overlay only if that preparation has finished. PlayVideo and
 * Progress then run the showing until the end of the video brings up the end panel. CloseAd undoes
 * the showing and requests the next ad, which closes the circle.
 */
#include "crosspromo/placements/VideoInterstitial.h"

#include "crosspromo/placements/CreativeReport.h"
#include "crosspromo/placements/KIV_Ads.h"
#include "crosspromo/placements/OverlayVisibility.h"
#include "crosspromo/placements/PromoPanelAnimation.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/managers/Managers.h"
#include "sdk/sound/SoundManager.h"

namespace VelmoraSDKSlim {

namespace {
// While the video covers the game, the game is silent and still.
void QuietTheGame(bool quiet) {
    if (!SoundManager::IsInstanceNull()) {
        SoundManager& sound = SoundManager::Instance();
        sound.SetMusicMute(quiet);
        sound.SetSFXMute(quiet);
    }
    if (!Managers::IsInstanceNull()) Managers::Instance().IsHapticEnabled = !quiet;
}
}  // namespace

void VideoInterstitial::Start() {
    Invoke(&VideoInterstitial::CasheVideoInterstitial, k_FirstCacheDelaySeconds);
}

void VideoInterstitial::OnDestroy() {
    // The player is a separate object and may outlive this one, so the handler must not stay
    // registered on it.
    StopListeningForTheEnd();
}

void VideoInterstitial::CasheVideoInterstitial() {
    if (!KIV_Ads::IsInstanceNull())
        KIV_Ads::Instance().GetAdDetails(kiv::CreativeType::VideoInterstitial, *this);
}

void VideoInterstitial::OnAdCashed(kiv::Ad_Details_Loaded ad) {
    // A failed load is tried again after 5 seconds. Any other status does nothing here.
    if (ad.adStatus == kiv::AdStatus::Loaded) {
        InitVideoInterstitial(std::move(ad));
    } else if (ad.adStatus == kiv::AdStatus::FailedToLoad) {
        Invoke(&VideoInterstitial::CasheVideoInterstitial, k_RetryDelaySeconds);
    }
}

void VideoInterstitial::InitVideoInterstitial(std::optional<kiv::Ad_Details_Loaded> ad) {
    if (!ad) return;
    // The one on screen plays on; the next one waits for it to close.
    if (canvasGroup && IsOverlayShown(*canvasGroup)) return;
    screenName = ActiveSceneName();
    ad_ = std::move(ad);
    engine::video::VideoPlayer* player = videoPlayer.Get();
    if (player != nullptr) {
        player->SetUrl(ad_->videoURL);
        if (viewScreen) viewScreen->SetTexture(&player->texture());
    }
    // All three images show the same texture, which ad_ keeps alive for as long as it holds this
    // record.
    ShowIcon(imgLoading.Get(), ad_->texture);
    ShowIcon(imgAD.Get(), ad_->texture);
    ShowIcon(imgIcon.Get(), ad_->texture);
    if (txtTitle) txtTitle->SetText(ad_->label);
    if (anim && anim->GetCurrentStateName(0) != PromoPanelAnimation::Loading)
        anim->SetTrigger(PromoPanelAnimation::StartLoading);
    // Preparation starts now, well ahead of any request, because ShowVideoInterstitial does not
    // wait for the player: an unprepared video means that nothing is shown.
    if (player != nullptr) player->Prepare();
}

void VideoInterstitial::ShowVideoInterstitial() {
    engine::video::VideoPlayer* player = videoPlayer.Get();
    // The first request of a run only arms the next ones.
    const bool ready = ad_ && isShowFstTime && player != nullptr && player->isPrepared();
    isShowFstTime = true;
    if (!ready) return;
    if (!AdsManager::IsInstanceNull()) AdsManager::Instance().DestroyBanner();
    QuietTheGame(true);
    if (canvasGroup) SetOverlayShown(*canvasGroup, true);
    const CreativeReport report = CreativeReport::Of(*ad_);
    CreativeReport::LogEvent(report.campaign, "Show", report.label);
    report.RecordImpression(screenName, report.typeName);
    StartCoroutine(PlayVideo(), "PlayVideo");
}

// Ends the loading state, waits a second, starts the video, and a second later begins to listen
// for its end and to move the bar. The player is looked up anew after each wait, as it may have
// gone.
engine::Coroutine VideoInterstitial::PlayVideo() {
    if (anim) anim->SetTrigger(PromoPanelAnimation::EndLoading);
    co_await engine::WaitForSeconds(1.0);
    if (engine::video::VideoPlayer* player = videoPlayer.Get()) player->Play();
    co_await engine::WaitForSeconds(1.0);
    if (engine::video::VideoPlayer* player = videoPlayer.Get()) {
        player->loopPointReached += engine::Bind(this, &VideoInterstitial::OnLoopPointReached);
    }
    StartCoroutine(Progress(), "Progress");
}

engine::Coroutine VideoInterstitial::Progress() {
    for (;;) {
        co_await engine::EndOfFrame();
        const engine::video::VideoPlayer* player = videoPlayer.Get();
        if (player == nullptr || player->frameCount() == 0) co_return;
        if (loadingBar) {
            // Frame 90 of 360 sets the bar to 0.25. The check above rules out a division by zero.
            loadingBar->SetValue(static_cast<float>(player->frame()) /
                                 static_cast<float>(player->frameCount()));
        }
    }
}

void VideoInterstitial::OnLoopPointReached(engine::video::VideoPlayer& player) {
    // Unsubscribes at the first end, so a looping video triggers the end panel once per showing.
    player.loopPointReached -= engine::Bind(this, &VideoInterstitial::OnLoopPointReached);
    if (anim) anim->SetTrigger(PromoPanelAnimation::EnablePanel);
}

void VideoInterstitial::OpenLink() {
    if (!ad_) return;
    const CreativeReport report = CreativeReport::Of(*ad_);
    report.AttributeAndOpenStore(screenName,
                                 [self = engine::Ref<VideoInterstitial>(this)](const std::string& link) {
                                     // The store link can come after this object is destroyed, so
                                     // the callback goes through a Ref and drops the link in that
                                     // case.
                                     if (VideoInterstitial* live = self.Get())
                                         live->onOpenStoreLinkGenerated(link);
                                 });
    CreativeReport::LogEvent(report.campaign, "Click", report.label);
}

void VideoInterstitial::onOpenStoreLinkGenerated(const std::string& link) {
    OpenStoreLink(link);
}

void VideoInterstitial::CloseAd() {
    // The stored settings come back unmuted, whatever the player had chosen before.
    QuietTheGame(false);
    // Stopped before the player is, because a PlayVideo still in one of its waits would otherwise
    // start the video or add the end handler after the overlay has closed.
    StopCoroutine("PlayVideo");
    StopCoroutine("Progress");
    if (engine::video::VideoPlayer* player = videoPlayer.Get()) {
        player->Stop();
        player->ReleaseTexture();
    }
    StopListeningForTheEnd();
    if (popUp) popUp->SetActive(false);
    // Must come before the request at the end: InitVideoInterstitial turns away any ad while the
    // overlay counts as shown, so an immediate answer would be lost.
    if (canvasGroup) SetOverlayShown(*canvasGroup, false);
    if (!AdsManager::IsInstanceNull()) AdsManager::Instance().ShowBanner({}, AdPlacements::None);
    if (anim) anim->SetTrigger(PromoPanelAnimation::StartLoading);
    CasheVideoInterstitial();
}

// Covers the cases where the handler has not removed itself, such as closing before the video
// ends.
void VideoInterstitial::StopListeningForTheEnd() {
    if (engine::video::VideoPlayer* player = videoPlayer.Get())
        player->loopPointReached -= engine::Bind(this, &VideoInterstitial::OnLoopPointReached);
}

}  // namespace VelmoraSDKSlim
