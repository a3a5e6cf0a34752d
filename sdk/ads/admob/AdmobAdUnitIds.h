#pragma once

#include <string>

namespace VelmoraSDKSlim {

class AdsMediationEditor;

// The AdMob app ids and ad unit ids in use: each from the preference key that the cross-promotion settings
// write, else from the AdsMediation settings section.
struct AdmobAdUnitIds {
    std::string AdMobAppIdAndroid, AdmobBannerAdUnitIdAndroid, AdmobInterstitialAdUnitIdAndroidHigh,
        AdmobRewardVideoAdUnitIdAndroidHigh, AdmobAppOpenAdUnitIdAndroidLow,
        AdmobInterstitialAdUnitIdAndroidLow, AdmobRewardVideoAdUnitIdAndroidLow,
        AdmobAppOpenAdUnitIdAndroidHigh, AdMobAppIdIos, AdmobBannerAdUnitIdIOS,
        AdmobInterstitialAdUnitIdIOSHigh, AdmobRewardVideoAdUnitIdIOSHigh, AdmobAppOpenAdUnitIdIOSHigh,
        AdmobInterstitialAdUnitIdIOSLow, AdmobRewardVideoAdUnitIdIOSLow, AdmobAppOpenAdUnitIdIOSLow;

    static AdmobAdUnitIds Read(const AdsMediationEditor& defaults);
};

// Android has its own ids; iOS and every other platform use the iOS ones.
constexpr bool k_IsAndroid =
#ifdef __ANDROID__
    true;
#else
    false;
#endif

}  // namespace VelmoraSDKSlim
