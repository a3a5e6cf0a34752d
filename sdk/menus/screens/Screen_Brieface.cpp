/*
 * Offers coins for watching a rewarded video. Activating the object runs OnEnable, which fixes the
 * amount and picks the wording; VideoReward then starts the ad, whose success callback credits the
 * coins and closes the popup. Whether a video is ready is asked again at each of these steps,
 * since the answer can change in between.
 */
#include "sdk/menus/screens/Screen_Brieface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/screens/ScreenSupport.h"
#include "sdk/sound/SoundManager.h"

using VelmoraSDKSlim::AdsManager;

void Screen_Brieface::OnEnable() {
    // Copied on opening, so the amount shown is also the amount credited, even if rewardCoins
    // changes meanwhile.
    currReward = rewardCoins;
    // A button that cannot deliver is not offered: without a ready video the popup only explains.
    const bool offered = AdsManager::Instance().IsRewardVideoLoaded();
    if (btnVideo) {
        btnVideo->SetInteractable(true);
        btnVideo->gameObject().SetActive(offered);
    }
    if (txtCurrReward) {
        txtCurrReward->SetText("$" + std::to_string(currReward));
        txtCurrReward->gameObject().SetActive(offered);
    }
    if (txtOffer) txtOffer->SetText(offered ? k_OfferText : k_NoOfferText);
    if (txtClose) txtClose->SetText(offered ? "No Thanks" : "OK");
}

void Screen_Brieface::ShowPopup() {
    if (AdsManager::Instance().IsRewardVideoLoaded()) gameObject().SetActive(true);
}

void Screen_Brieface::VideoReward() {
    AdsManager& ads = AdsManager::Instance();
    if (!ads.IsRewardVideoLoaded()) return;
    // Switched off before the request, so a second press does not ask for another video; the next
    // OnEnable switches it back on.
    if (btnVideo) btnVideo->SetInteractable(false);
    ads.ShowRewardVideo(screen_support::CallWhileAlive(this, &Screen_Brieface::OnVideoSuccess),
                        screen_support::CallWhileAlive(this, &Screen_Brieface::OnVideoFail),
                        VelmoraSDKSlim::AdPlacements::None);
}

void Screen_Brieface::OnVideoSuccess() {
    CollectReward();
}

void Screen_Brieface::OnVideoFail() {}

void Screen_Brieface::CollectReward() {
    VelmoraSDKSlim::StorageManager::Instance().CreditCoins(currReward);
    VelmoraSDKSlim::SoundManager::Instance().PlaySFX(cashCollect, 1.0f);
    Close();
}

void Screen_Brieface::Close() {
    gameObject().SetActive(false);
}
