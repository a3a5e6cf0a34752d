/*
 * Holds shared strings as compile-time constants, so that code writing a stored value and code
 * reading it use the same spelling. The members are static constexpr and therefore implicitly
 * inline, so many source files can include the header without a separate definition. Each view
 * points at a string literal, which lives for the whole run.
 */
#pragma once

#include <string_view>

namespace VelmoraSDKSlim {

// Names shared by several parts of the SDK: labels and preference-store keys.
class Constants {
public:
    static constexpr std::string_view k_None = "None";
    static constexpr std::string_view ConsentPopUp = "ConsentPopUp";
    static constexpr std::string_view KIV_Version = "KIV_Version";

    // Keys of the ad-unit overrides, each spelled as its name.
    static constexpr std::string_view AndriodAppId = "AndriodAppId";
    // The text is the lookup key, so its spelling has to stay exactly as it is for values already
    // stored under it to be found.
    static constexpr std::string_view AndriodBanner = "AndriodBanner";
    static constexpr std::string_view AndriodInterstitial = "AndriodInterstitial";
    static constexpr std::string_view AndriodInterstitialHigh = "AndriodInterstitialHigh";
    static constexpr std::string_view AndroidRewarded = "AndroidRewarded";
    static constexpr std::string_view AndroidRewardedHigh = "AndroidRewardedHigh";
    static constexpr std::string_view AndriodAppOpenHigh = "AndriodAppOpenHigh";
    static constexpr std::string_view AndriodAppOpenLow = "AndriodAppOpenLow";
    static constexpr std::string_view IosAppId = "IosAppId";
    static constexpr std::string_view IosBanner = "IosBanner";
    static constexpr std::string_view IosInterstitial = "IosInterstitial";
    static constexpr std::string_view IOSInterstitialHigh = "IOSInterstitialHigh";
    static constexpr std::string_view IosRewarded = "IosRewarded";
    static constexpr std::string_view IOSRewardedHigh = "IOSRewardedHigh";
    static constexpr std::string_view IOSAppOpenHigh = "IOSAppOpenHigh";
    static constexpr std::string_view IOSAppOpenLow = "IOSAppOpenLow";
    // This key and the three after it use underscores, unlike the ad-unit keys above, so a key
    // cannot be derived from a common pattern.
    static constexpr std::string_view andriod_Rewarded_Interstitial = "andriod_Rewarded_Interstitial";
    static constexpr std::string_view ios_Rewarded_Interstitial = "ios_Rewarded_Interstitial";
    static constexpr std::string_view Andriod_UAds = "Andriod_UAds";
    static constexpr std::string_view Ios_UAds = "Ios_UAds";
};

}  // namespace VelmoraSDKSlim
