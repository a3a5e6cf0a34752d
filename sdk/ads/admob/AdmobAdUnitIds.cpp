/*
 * Resolves the AdMob app ids and ad unit ids in one pass: each comes from the preference store
 * when its key exists there and from the given settings otherwise. The ids of both platforms are
 * read on every build; choosing between them with k_IsAndroid is left to the ad components.
 */
#include "sdk/ads/admob/AdmobAdUnitIds.h"

#include "engine/loop/Engine.h"
#include "sdk/ads/settings/AdsMediationEditor.h"

namespace VelmoraSDKSlim {

AdmobAdUnitIds AdmobAdUnitIds::Read(const AdsMediationEditor& defaults) {
    const engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    // Only the presence of the key decides the source; the stored text is not checked here. The
    // result is a string of its own, so the returned ids stay valid when `defaults` was a
    // temporary.
    auto read = [&](const char* key, const std::string& fallback) {
        return prefs.HasKey(key) ? prefs.GetString(key, fallback) : fallback;
    };
    AdmobAdUnitIds ids;
    // The keys are spelled as the cross-promotion settings write them.
    ids.AdMobAppIdAndroid = read("AndriodAppId", defaults.AdMobAppIdAndroid);
    ids.AdmobBannerAdUnitIdAndroid = read("AndriodBanner", defaults.AdmobBannerAdUnitIdAndroid);
    // The interstitial and rewarded keys without a suffix hold the low floor; the high floor has
    // the suffix "High".
    ids.AdmobInterstitialAdUnitIdAndroidLow =
        read("AndriodInterstitial", defaults.AdmobInterstitialAdUnitIdAndroidLow);
    // Both Android rewarded keys are spelled "Android" while the other Android keys are spelled
    // "Andriod". A changed spelling would miss the stored value and silently give the default.
    ids.AdmobRewardVideoAdUnitIdAndroidLow =
        read("AndroidRewarded", defaults.AdmobRewardVideoAdUnitIdAndroidLow);
    ids.AdmobAppOpenAdUnitIdAndroidLow = read("AndriodAppOpenLow", defaults.AdmobAppOpenAdUnitIdAndroidLow);
    ids.AdmobInterstitialAdUnitIdAndroidHigh =
        read("AndriodInterstitialHigh", defaults.AdmobInterstitialAdUnitIdAndroidHigh);
    ids.AdmobRewardVideoAdUnitIdAndroidHigh =
        read("AndroidRewardedHigh", defaults.AdmobRewardVideoAdUnitIdAndroidHigh);
    ids.AdmobAppOpenAdUnitIdAndroidHigh =
        read("AndriodAppOpenHigh", defaults.AdmobAppOpenAdUnitIdAndroidHigh);
    ids.AdMobAppIdIos = read("IosAppId", defaults.AdMobAppIdIos);
    ids.AdmobBannerAdUnitIdIOS = read("IosBanner", defaults.AdmobBannerAdUnitIdIOS);
    ids.AdmobInterstitialAdUnitIdIOSLow = read("IosInterstitial", defaults.AdmobInterstitialAdUnitIdIOSLow);
    ids.AdmobRewardVideoAdUnitIdIOSLow = read("IosRewarded", defaults.AdmobRewardVideoAdUnitIdIOSLow);
    ids.AdmobAppOpenAdUnitIdIOSLow = read("IOSAppOpenLow", defaults.AdmobAppOpenAdUnitIdIOSLow);
    ids.AdmobInterstitialAdUnitIdIOSHigh =
        read("IOSInterstitialHigh", defaults.AdmobInterstitialAdUnitIdIOSHigh);
    ids.AdmobRewardVideoAdUnitIdIOSHigh = read("IOSRewardedHigh", defaults.AdmobRewardVideoAdUnitIdIOSHigh);
    ids.AdmobAppOpenAdUnitIdIOSHigh = read("IOSAppOpenHigh", defaults.AdmobAppOpenAdUnitIdIOSHigh);
    return ids;
}

}  // namespace VelmoraSDKSlim
