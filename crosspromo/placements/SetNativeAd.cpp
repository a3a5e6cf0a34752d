/*
 * Fills a menu tile with one native video ad at a time. Enabling the tile hides it and requests an
 * ad; the answer reaches ShowNative_Video_Ads, which loads the video and reports the impression,
 * and PrepareThenShow reveals the tile once the player is ready. A tap hides it and begins the
 * same round again.
 */
#include "crosspromo/placements/SetNativeAd.h"

#include "crosspromo/placements/CreativeReport.h"
#include "crosspromo/placements/KIV_Ads.h"

namespace VelmoraSDKSlim {

void SetNativeAd::OnEnable() {
    screenName = ActiveSceneName();
    // A tile shows every picture of its clip rather than keeping to the clock.
    if (videoPlayer) videoPlayer->SetSkipOnDrop(false);
    if (!KIV_Ads::IsInstanceNull()) kiv_Ads = &KIV_Ads::Instance();
    if (adHolder) adHolder->SetActive(false);
    if (kiv_Ads) CacheNative_Video_Ads();
}

void SetNativeAd::CacheNative_Video_Ads() {
    if (KIV_Ads* facade = kiv_Ads.Get()) facade->GetAdDetails(kiv::CreativeType::VideoNative, *this);
}

void SetNativeAd::OnAdCached(kiv::Ad_Details_Loaded ad) {
    ShowNative_Video_Ads(std::move(ad));
}

void SetNativeAd::ShowNative_Video_Ads(std::optional<kiv::Ad_Details_Loaded> ad) {
    // Without an ad the tile keeps whatever it had.
    if (!ad) return;
    ad_ = std::move(ad);
    engine::video::VideoPlayer* player = videoPlayer.Get();
    if (player != nullptr) {
        player->ReleaseTexture();
        player->SetUrl(ad_->videoURL);
        if (viewScreen) viewScreen->SetTexture(&player->texture());
    }
    if (productLable) productLable->SetText(ad_->label);
    productLink = ad_->appURL;
    const CreativeReport report = CreativeReport::Of(*ad_);
    CreativeReport::LogEvent(report.campaign, "Show", report.label);
    report.RecordImpression(screenName, report.typeName);
    // A newer ad cancels the wait of the one before, so a single coroutine decides when the tile
    // appears.
    StopCoroutine("PrepareThenShow");
    StartCoroutine(PrepareThenShow(), "PrepareThenShow");
}

engine::Coroutine SetNativeAd::PrepareThenShow() {
    engine::video::VideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) co_return;
    player->Prepare();
    while (!player->isPrepared()) {
        // A stream that is no playable video leaves the tile hidden rather than waiting for ever.
        if (!player->lastError().empty()) co_return;
        co_await engine::EndOfFrame();
        // The player is fetched again after each wait, because it may have been destroyed in the
        // meantime.
        player = videoPlayer.Get();
        if (player == nullptr) co_return;
    }
    // Playback starts half a second after preparation, and the holder appears only after Play, so
    // the tile never shows before its video has been started.
    co_await engine::WaitForSeconds(k_ShowDelaySeconds);
    if (engine::video::VideoPlayer* ready = videoPlayer.Get()) ready->Play();
    if (adHolder) adHolder->SetActive(true);
}

void SetNativeAd::OpenLink() {
    if (!ad_) return;
    const CreativeReport report = CreativeReport::Of(*ad_);
    report.AttributeAndOpenStore(screenName,
                                 [self = engine::Ref<SetNativeAd>(this)](const std::string& link) {
                                     // The tile may be gone when the link arrives; the Ref is
                                     // checked before it is used.
                                     if (SetNativeAd* live = self.Get()) live->onOpenStoreLinkGenerated(link);
                                 });
    CreativeReport::LogEvent(report.campaign, "Click", report.label);
    // Hidden before the next request, so the tile stays out of sight while the following video
    // prepares. The request comes last because its answer replaces ad_, which the click report is
    // built from.
    if (adHolder) adHolder->SetActive(false);
    CacheNative_Video_Ads();
}

void SetNativeAd::onOpenStoreLinkGenerated(const std::string& link) {
    OpenStoreLink(link);
}

}  // namespace VelmoraSDKSlim
