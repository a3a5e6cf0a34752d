/*
 * Polls the ads manager from Start on, first without delay, and copies the answer to the badge if
 * one is set.
 */
#include "sdk/ads/rewarded/RewardBtn.h"

#include "engine/ui/Image.h"
#include "sdk/ads/AdsManager.h"

void RewardBtn::Start() {
    InvokeRepeating(&RewardBtn::BtnStatus, 0.0, k_CheckSeconds);
}

void RewardBtn::BtnStatus() {
    if (engine::ui::Image* badge = btnReward.Get())
        badge->SetEnabled(VelmoraSDKSlim::AdsManager::Instance().IsRewardVideoLoaded());
}
