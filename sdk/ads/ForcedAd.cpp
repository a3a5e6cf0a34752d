#include "sdk/ads/ForcedAd.h"

#include "sdk/ads/AdsManager.h"

void ForcedAd::ShowAdBreak(AdReadyToShow adReadyToShow) {
    VelmoraSDKSlim::AdsManager& ads = VelmoraSDKSlim::AdsManager::Instance();
    if (!ads.IsInterstitialLoaded()) return;
    if (adReadyToShow) {
        adReadyToShow();
    } else {
        ads.ShowInterstitial();
    }
}
