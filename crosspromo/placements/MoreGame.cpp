/*
 * Takes a tile from its request for a record to playing its video on the panel's player. Init
 * polls the service until a record arrives; SelectAd then loads the video, OnPrepareCompleted
 * starts it, and the end of the video goes through the panel, which disables this tile and selects
 * the next. As the player is shared, a tile listens to its events only while it is selected, and
 * DisableAd must take the handlers off before another tile uses it.
 */
#include "crosspromo/placements/MoreGame.h"

#include "crosspromo/placements/CreativeReport.h"
#include "crosspromo/placements/KIV_Ads.h"
#include "crosspromo/placements/MG_Manager.h"
#include "crosspromo/placements/OverlayVisibility.h"
#include "crosspromo/placements/PromoPanelAnimation.h"
#include "crosspromo/service/KIV_Settings.h"

namespace {
kiv::KIV_Settings* Service() {
    if (KIV_Ads::IsInstanceNull()) return nullptr;
    return KIV_Ads::Instance().KIV_Settings_instance.Get();
}

MG_Manager* Panel() {
    return MG_Manager::IsInstanceNull() ? nullptr : &MG_Manager::Instance();
}
}  // namespace

void MoreGame::Init() {
    if (MG_Manager* panel = Panel()) {
        viewScreen = panel->rawImage;
        videoPlayer = panel->videoPlayer;
    }
    screenName = ActiveSceneName();
    if (productIcon) productIcon->gameObject().SetActive(false);
    // Stopping the earlier loop keeps a repeated Init from leaving two loops that would each take
    // a record.
    StopCoroutine("AskForRecord");
    StartCoroutine(AskForRecord(), "AskForRecord");
}

// Asks every 0.05 real seconds, so a paused game does not hold it up, and ends with the first
// record or when the tile becomes inactive. A missing service counts as no record yet and is asked
// for again.
engine::Coroutine MoreGame::AskForRecord() {
    while (gameObject().activeInHierarchy()) {
        kiv::KIV_Settings* service = Service();
        std::optional<kiv::Ad_Details_Loaded> record =
            service != nullptr ? service->GetAdDetailsMG(kiv::CreativeType::VideoMoreGames) : std::nullopt;
        if (record) {
            ad_data = std::move(record);
            if (MG_Manager* panel = Panel()) panel->iscashed = true;
            if (productIcon) {
                ShowIcon(productIcon.Get(), ad_data->texture);
                productIcon->gameObject().SetActive(true);
            }
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(k_AskAgainSeconds);
    }
}

void MoreGame::ShowAd() {
    // The panel calls this on each tile, but siblings have distinct indices, so at most one of
    // them passes and starts the cycle.
    if (!ad_data || transform().GetSiblingIndex() != 1) return;
    // The tile that starts the cycle is the selected one, so the install button and a press on another tile
    // act on it.
    if (MG_Manager* panel = Panel()) panel->preIndex = index;
    SelectAd();
}

void MoreGame::SelectAd() {
    // A selected tile ignores a second call. To replay it, as happens when a single tile follows
    // itself, DisableAd has to clear isSelected first.
    if (isSelected || !ad_data) return;
    MG_Manager* panel = Panel();
    if (panel != nullptr) {
        panel->ShowLoadingIcon(ad_data->texture);
        if (panel->anim && panel->anim->GetCurrentStateName(0) != PromoPanelAnimation::Loading)
            panel->anim->SetTrigger(PromoPanelAnimation::StartLoading);
    }
    if (select) select->SetActive(true);
    // Set before the player is checked, so CloseAd renews the tile even when there was no player
    // to show its video.
    isWatched = isSelected = true;
    engine::video::VideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) return;
    player->ReleaseTexture();
    player->SetUrl(ad_data->videoURL);
    if (viewScreen) viewScreen->SetTexture(&player->texture());
    const CreativeReport report = CreativeReport::Of(*ad_data);
    CreativeReport::LogEvent(report.typeName, report.label + std::to_string(report.creativeIndex), "Show");
    report.RecordImpression(screenName, "val2");
    // Subscribed before Prepare, so the completion cannot be missed however soon it comes.
    player->prepareCompleted += engine::Bind(this, &MoreGame::OnPrepareCompleted);
    player->Prepare();
}

void MoreGame::OnPrepareCompleted(engine::video::VideoPlayer& player) {
    // Removes itself, so a later preparation on the shared player does not start playback through
    // this tile again.
    player.prepareCompleted -= engine::Bind(this, &MoreGame::OnPrepareCompleted);
    if (MG_Manager* panel = Panel(); panel != nullptr && panel->anim)
        panel->anim->SetTrigger(PromoPanelAnimation::EndLoading);
    player.Play();
    player.loopPointReached += engine::Bind(this, &MoreGame::NextAD);
    StopCoroutine("Progress");
    StartCoroutine(Progress(), "Progress");
}

engine::Coroutine MoreGame::Progress() {
    for (;;) {
        co_await engine::EndOfFrame();
        const engine::video::VideoPlayer* player = videoPlayer.Get();
        if (player == nullptr || player->frameCount() == 0) co_return;
        MG_Manager* panel = Panel();
        if (panel != nullptr && panel->loadingBar) {
            // The bar shows the share of frames played: frame 150 of 600 gives 0.25. The casts
            // avoid an integer division, which would stay at 0 until the end.
            panel->loadingBar->SetValue(static_cast<float>(player->frame()) /
                                        static_cast<float>(player->frameCount()));
        }
    }
}

void MoreGame::NextAD(engine::video::VideoPlayer& /*player*/) {
    if (MG_Manager* panel = Panel()) panel->NextAD(index);
}

void MoreGame::DisableAd() {
    StopCoroutine("Progress");
    if (engine::video::VideoPlayer* player = videoPlayer.Get()) {
        player->prepareCompleted -= engine::Bind(this, &MoreGame::OnPrepareCompleted);
        player->loopPointReached -= engine::Bind(this, &MoreGame::NextAD);
        // Only the selected tile may stop the player. CloseAd also disables tiles that were
        // watched earlier and no longer own the playback.
        if (isSelected) player->Stop();
    }
    if (select) select->SetActive(false);
    isSelected = false;
}

void MoreGame::OpenLink() {
    if (!ad_data) return;
    const CreativeReport report = CreativeReport::Of(*ad_data);
    // The link is delivered through a callback, so the tile is looked up again through the Ref,
    // and nothing is opened if it is gone.
    report.AttributeAndOpenStore(screenName, [self = engine::Ref<MoreGame>(this)](const std::string& link) {
        if (MoreGame* live = self.Get()) live->onOpenStoreLinkGenerated(link);
    });
    CreativeReport::LogEvent(report.typeName, report.label + std::to_string(report.creativeIndex), "Click");
}

void MoreGame::OnButtonPress() {
    // Goes through the panel rather than straight to SelectAd, so that the tile playing now is
    // disabled first and preIndex follows.
    if (MG_Manager* panel = Panel()) panel->SelectAd(index);
}

void MoreGame::onOpenStoreLinkGenerated(const std::string& link) {
    OpenStoreLink(link);
}

void MoreGame::DropRecord() {
    ad_data.reset();
    ShowIcon(productIcon.Get(), nullptr);
}
