/*
 * Holds the remote settings as plain strings and pairs each one with its key in the file. The JSON
 * reader and the settings file reach the strings through that list of pairs, either directly or
 * nested in KIV_Data.
 */
#pragma once

#include <string>

namespace kiv {

// The app's remote settings from the content server: the ad-unit and app ids the placements copy into the
// preference store (GP for the Android store, IOS for Apple's) and the names of the two group files.
struct RemoteSettings_KIV {
    // Every string starts empty, and a key the file leaves out keeps it empty without failing the
    // parse.
    std::string vornaAdsIOS;
    std::string vornaAdsGP;
    std::string admobIOSAppID;
    std::string admobIOSInterstitial;
    std::string admobIOSInterstitialHigh;
    std::string admobIOSRewarded;
    std::string admobIOSRewardedHigh;
    std::string admobIOSBanner;
    std::string admobIOSBannerHigh;
    std::string admobIOSNative;
    std::string admobGPAppID;
    std::string admobGPInterstitial;
    std::string admobGPInterstitialHigh;
    std::string admobGPRewarded;
    std::string admobGPRewardedHigh;
    std::string admobGPBanner;
    std::string admobGPBannerHigh;
    std::string admobGPNative;
    // A bare group name without folder or extension: CreativeGroupPath turns "Group_A" into
    // "CreativeGroup/Group_A.txt". An app name in it would not do.
    std::string creativeGroup;
    std::string moreGamesGroup;

    // Hands out references, so one list serves visitors that read and visitors that fill. The
    // quoted text is the key in the file and must match it exactly.
    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("vornaAdsIOS", vornaAdsIOS);
        visitor("vornaAdsGP", vornaAdsGP);
        visitor("admobIOSAppID", admobIOSAppID);
        visitor("admobIOSInterstitial", admobIOSInterstitial);
        visitor("admobIOSInterstitialHigh", admobIOSInterstitialHigh);
        visitor("admobIOSRewarded", admobIOSRewarded);
        visitor("admobIOSRewardedHigh", admobIOSRewardedHigh);
        visitor("admobIOSBanner", admobIOSBanner);
        visitor("admobIOSBannerHigh", admobIOSBannerHigh);
        visitor("admobIOSNative", admobIOSNative);
        visitor("admobGPAppID", admobGPAppID);
        visitor("admobGPInterstitial", admobGPInterstitial);
        visitor("admobGPInterstitialHigh", admobGPInterstitialHigh);
        visitor("admobGPRewarded", admobGPRewarded);
        visitor("admobGPRewardedHigh", admobGPRewardedHigh);
        visitor("admobGPBanner", admobGPBanner);
        visitor("admobGPBannerHigh", admobGPBannerHigh);
        visitor("admobGPNative", admobGPNative);
        visitor("creativeGroup", creativeGroup);
        visitor("moreGamesGroup", moreGamesGroup);
    }

    // Compares every member, even one that VisitFields does not list.
    bool operator==(const RemoteSettings_KIV&) const = default;
};

}  // namespace kiv
