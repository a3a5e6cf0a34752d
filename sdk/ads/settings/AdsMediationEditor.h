/*
 * Holds one settings section as plain strings that all start from the same placeholder.
 * VisitFields hands a visitor each field's name as text together with the string itself, not a
 * copy, so the same listing can serve both reading and filling in the values.
 */
#pragma once

#include <string>

namespace VelmoraSDKSlim {

// The AdsMediation section of GameSettings: the AdMob app ids and ad unit ids per platform and floor. The
// cross-promotion settings may replace each of them through the preference store (see AdmobAdUnitIds).
class AdsMediationEditor {
public:
    // Marks an id that has not been filled in. It is not an empty string, so empty() does not tell
    // whether an id was set; compare with this value instead.
    static constexpr const char* k_Unset = "[Please Set]";

    std::string AdMobAppIdAndroid = k_Unset;
    std::string AdMobAppIdIos = k_Unset;
    // Banners have one id per platform, while interstitial, reward and app-open ads have a High
    // and a Low one each.
    std::string AdmobBannerAdUnitIdAndroid = k_Unset;
    std::string AdmobInterstitialAdUnitIdAndroidHigh = k_Unset;
    std::string AdmobRewardVideoAdUnitIdAndroidHigh = k_Unset;
    std::string AdmobAppOpenAdUnitIdAndroidLow = k_Unset;
    std::string AdmobInterstitialAdUnitIdAndroidLow = k_Unset;
    std::string AdmobRewardVideoAdUnitIdAndroidLow = k_Unset;
    std::string AdmobAppOpenAdUnitIdAndroidHigh = k_Unset;
    std::string AdmobBannerAdUnitIdIOS = k_Unset;
    std::string AdmobInterstitialAdUnitIdIOSHigh = k_Unset;
    std::string AdmobRewardVideoAdUnitIdIOSHigh = k_Unset;
    std::string AdmobAppOpenAdUnitIdIOSHigh = k_Unset;
    std::string AdmobInterstitialAdUnitIdIOSLow = k_Unset;
    std::string AdmobRewardVideoAdUnitIdIOSLow = k_Unset;
    std::string AdmobAppOpenAdUnitIdIOSLow = k_Unset;

    // A field added above needs its own line here, or visitors never see it. The text is the key a
    // visitor receives, so changing it changes the name the value is known by, even when the
    // member keeps its own.
    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("AdMobAppIdAndroid", AdMobAppIdAndroid);
        visitor("AdMobAppIdIos", AdMobAppIdIos);
        visitor("AdmobBannerAdUnitIdAndroid", AdmobBannerAdUnitIdAndroid);
        visitor("AdmobInterstitialAdUnitIdAndroidHigh", AdmobInterstitialAdUnitIdAndroidHigh);
        visitor("AdmobRewardVideoAdUnitIdAndroidHigh", AdmobRewardVideoAdUnitIdAndroidHigh);
        visitor("AdmobAppOpenAdUnitIdAndroidLow", AdmobAppOpenAdUnitIdAndroidLow);
        visitor("AdmobInterstitialAdUnitIdAndroidLow", AdmobInterstitialAdUnitIdAndroidLow);
        visitor("AdmobRewardVideoAdUnitIdAndroidLow", AdmobRewardVideoAdUnitIdAndroidLow);
        visitor("AdmobAppOpenAdUnitIdAndroidHigh", AdmobAppOpenAdUnitIdAndroidHigh);
        visitor("AdmobBannerAdUnitIdIOS", AdmobBannerAdUnitIdIOS);
        visitor("AdmobInterstitialAdUnitIdIOSHigh", AdmobInterstitialAdUnitIdIOSHigh);
        visitor("AdmobRewardVideoAdUnitIdIOSHigh", AdmobRewardVideoAdUnitIdIOSHigh);
        visitor("AdmobAppOpenAdUnitIdIOSHigh", AdmobAppOpenAdUnitIdIOSHigh);
        visitor("AdmobInterstitialAdUnitIdIOSLow", AdmobInterstitialAdUnitIdIOSLow);
        visitor("AdmobRewardVideoAdUnitIdIOSLow", AdmobRewardVideoAdUnitIdIOSLow);
        visitor("AdmobAppOpenAdUnitIdIOSLow", AdmobAppOpenAdUnitIdIOSLow);
    }
};

}  // namespace VelmoraSDKSlim
