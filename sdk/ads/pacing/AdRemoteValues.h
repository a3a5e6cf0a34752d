#pragma once

namespace VelmoraSDKSlim {

// The remote values that the ads read, each at its use.
struct AdRemoteValues {
    bool IsAdsEnabled = true;
    bool IsBannerEnabled = true;
    bool IsInterstitialEnabled = true;
    bool IsRewardVideosEnabled = true;
    bool InterstitalSessionStartEnabled = false;
    int InterstitialLevelCompleteCounter = 0;
    int InterstitialLevelFailedCounter = 0;
    int InterstitialMinLevel = 0;
    int RewardVideoCoolDown = 0;
    int InterstitialCoolDown = 0;

    bool IsInterstitialTimeBased() const { return RewardVideoCoolDown > 0 || InterstitialCoolDown > 0; }

    // The last known values, read through the remote settings' holders.
    static AdRemoteValues Read();
};

}  // namespace VelmoraSDKSlim
