#include "sdk/ads/pacing/AdRemoteValues.h"

#include "sdk/remote/RemoteSettingsManager.h"

namespace VelmoraSDKSlim {

namespace {
// The remote values as the remote settings manager holds them; without one in the scene, holders of the
// same keys and defaults read the same stored values.
const FirebaseRemoteConfigBase& Holders() {
    if (!RemoteSettingsManager::IsInstanceNull())
        return RemoteSettingsManager::Instance().FirebaseRemoteConfig;
    static const FirebaseRemoteConfigBase standalone;
    return standalone;
}
}  // namespace

AdRemoteValues AdRemoteValues::Read() {
    const FirebaseRemoteConfigBase& remote = Holders();
    AdRemoteValues values;
    values.IsAdsEnabled = remote.IsAdsEnabled.Value();
    values.IsBannerEnabled = remote.IsBannerEnabled.Value();
    values.IsInterstitialEnabled = remote.IsInterstitialEnabled.Value();
    values.IsRewardVideosEnabled = remote.IsRewardVideosEnabled.Value();
    values.InterstitalSessionStartEnabled = remote.InterstitalSessionStartEnabled.Value();
    values.InterstitialLevelCompleteCounter = remote.InterstitialLevelCompleteCounter.Value();
    values.InterstitialLevelFailedCounter = remote.InterstitialLevelFailedCounter.Value();
    values.InterstitialMinLevel = remote.InterstitialMinLevel.Value();
    values.RewardVideoCoolDown = remote.RewardVideoCoolDown.Value();
    values.InterstitialCoolDown = remote.InterstitialCoolDown.Value();
    return values;
}

}  // namespace VelmoraSDKSlim
