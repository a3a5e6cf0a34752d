/*
 * Listens to the button's reward event while enabled, and on each one credits the coins, adds them
 * to a running total and plays the sound.
 */
#include "game/player/CoinsForVideo.h"

#include "sdk/ads/rewarded/VideoReward.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/sound/SoundManager.h"

void CoinsForVideo::OnEnable() {
    if (VideoReward* video = button.Get()) video->OnRewarded += engine::Bind(this, &CoinsForVideo::Pay);
}

void CoinsForVideo::OnDisable() {
    // Must match the binding added in OnEnable, or switching the component off and on would pay
    // twice per video.
    if (VideoReward* video = button.Get()) video->OnRewarded -= engine::Bind(this, &CoinsForVideo::Pay);
}

void CoinsForVideo::Pay() {
    VelmoraSDKSlim::StorageManager::Instance().CreditCoins(reward);
    m_PaidTotal += reward;
    VelmoraSDKSlim::SoundManager::Instance().PlaySFX(cashCollect, 1.0f);
}
