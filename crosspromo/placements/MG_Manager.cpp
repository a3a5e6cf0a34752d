/*
 * Runs a row of promo tiles that share one video player. InitMG_Ads makes the tiles, each tile
 * fetches its own record and sets iscashed when it gets one, and Show_MoreGameAd then opens the
 * overlay and lets one tile start. preIndex names the tile the install button acts on, so whatever
 * starts a tile also updates it. The old tile is disabled before the next is selected, because
 * both drive the same player. Closing renews the watched tiles, so that iscashed can be set again.
 */
#include "crosspromo/placements/MG_Manager.h"

#include "crosspromo/placements/MoreGame.h"
#include "crosspromo/placements/OverlayVisibility.h"
#include "crosspromo/placements/PromoPanelAnimation.h"
#include "engine/app/NetworkReachability.h"
#include "engine/loop/Engine.h"
#include "sdk/ads/AdsManager.h"

void MG_Manager::InitMG_Ads() {
    for (int i = 0; i < adsLimit; ++i) {
        if (!isInitBefore) {
            engine::Transform* parent = adsPanel.Get();
            engine::GameObject* object = parent == nullptr ? nullptr
                                                           : engine::Engine::Get().resources().Instantiate(
                                                                 moreGameReff, gameObject().scene(), parent);
            MoreGame* tile = object != nullptr ? object->GetComponent<MoreGame>() : nullptr;
            if (tile == nullptr) {
                engine::Engine::Get().log().Error("MG_Manager: the tile template '" + moreGameReff +
                                                  "' makes no MoreGame under the tiles' panel");
                return;
            }
            // The tile must be active before Init, because its request loop ends as soon as the
            // object is inactive in the hierarchy.
            object->SetActive(true);
            object->SetName(std::to_string(i));
            tile->index = i;
            moreGames.emplace_back(tile);
            tile->Init();
        } else if (MoreGame* tile = Tile(i); tile != nullptr && tile->isWatched) {
            tile->isWatched = false;
            tile->Init();
        }
    }
    isInitBefore = true;
}

void MG_Manager::Show_MoreGameAd() {
    const bool online = engine::InternetReachability(engine::Engine::Get().services()) !=
                        engine::NetworkReachability::NotReachable;
    if (!online || !iscashed) return;
    // Only requests made online with a record waiting are counted. With moreGameMinimumLevel at 3,
    // two such requests just raise the count, and the third shows the panel and resets it to 0.
    currentLevel += 1;
    if (currentLevel < moreGameMinimumLevel) return;
    currentLevel = 0;
    iscashed = false;
    if (!VelmoraSDKSlim::AdsManager::IsInstanceNull()) VelmoraSDKSlim::AdsManager::Instance().DestroyBanner();
    if (canvasGroup) SetOverlayShown(*canvasGroup, true);
    for (const auto& tile : moreGames) {
        if (tile) tile->ShowAd();
    }
}

MoreGame* MG_Manager::Tile(int index) const {
    if (index < 0 || index >= static_cast<int>(moreGames.size())) return nullptr;
    return moreGames[static_cast<std::size_t>(index)].Get();
}

void MG_Manager::NextAD(int index) {
    if (MoreGame* ended = Tile(index)) ended->DisableAd();
    // Wraps round at the end of the row: with three tiles, 0 leads to 1 and 2 leads back to 0.
    const int next = index + 1 < static_cast<int>(moreGames.size()) ? index + 1 : 0;
    if (MoreGame* tile = Tile(next)) tile->SelectAd();
    preIndex = next;
}

void MG_Manager::SelectAd(int index) {
    if (MoreGame* previous = Tile(preIndex)) previous->DisableAd();
    if (MoreGame* tile = Tile(index)) tile->SelectAd();
    preIndex = index;
}

void MG_Manager::OpenUrl() {
    if (MoreGame* tile = Tile(preIndex)) tile->OpenLink();
}

void MG_Manager::CloseAd() {
    for (const auto& held : moreGames) {
        MoreGame* tile = held.Get();
        if (tile == nullptr || !tile->isWatched) continue;
        tile->isWatched = false;
        tile->DisableAd();
        // Moving watched tiles to the back changes which one starts next, since ShowAd looks for
        // sibling index 1. With one other child in front of tiles 0, 1 and 2, watching 0 and 1
        // leaves the order 2, 0, 1, so tile 2 opens the next showing.
        tile->transform().SetAsLastSibling();
        tile->DropRecord();
        tile->Init();
    }
    preIndex = 0;
    ShowLoadingIcon(nullptr);
    if (canvasGroup) SetOverlayShown(*canvasGroup, false);
    if (anim && anim->GetCurrentStateName(0) != PromoPanelAnimation::Loading)
        anim->SetTrigger(PromoPanelAnimation::StartLoading);
    if (!VelmoraSDKSlim::AdsManager::IsInstanceNull())
        VelmoraSDKSlim::AdsManager::Instance().ShowBanner({}, VelmoraSDKSlim::AdPlacements::None);
}

void MG_Manager::ShowLoadingIcon(const std::shared_ptr<const engine::Texture>& icon) {
    ShowIcon(imgLoading.Get(), icon);
    // Replaced only after the image has switched, so the old texture outlives its last use there.
    m_LoadingIcon = icon;
}
