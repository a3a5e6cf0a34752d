#include "sdk/ads/AdsManager.h"

namespace VelmoraSDKSlim {

// Without an initialised network every gate fails: requests are dropped without a callback or a log line.

bool AdsManagerBase::IsInterstitialLoaded() const {
    return false;
}

bool AdsManagerBase::IsRewardVideoLoaded() const {
    return false;
}

void AdsManagerBase::ShowBanner(std::string_view /*i_PlacementId*/) {}

void AdsManagerBase::HideBanner() {}

void AdsManagerBase::DestroyBanner() {}

void AdsManagerBase::LoadInterstitial() {}

void AdsManagerBase::ShowInterstitial(std::string_view /*i_PlacementId*/) {}

void AdsManagerBase::LoadRewardedVideo() {}

void AdsManagerBase::ShowRewardVideo(AdCallback /*i_CloseWithSuccessCallback*/,
                                     AdCallback /*i_CloseWithFailCallback*/,
                                     std::string_view /*i_PlacementName*/) {}

}  // namespace VelmoraSDKSlim
