/*
 * Holds the shape of the settings record as constant tables that point to one another.
 * KivDataSchema gives the root, and from there each Record member leads to the schema of its
 * class. The app struct is not linked that way: an AppList member implies it, and code gets it
 * through AppDataSchema. The tables are constants with static lifetime, so the references and
 * pointers handed out stay valid.
 */
#include "crosspromo/nrbf/KivSchema.h"

#include <array>

namespace kiv::nrbf {

namespace {

// The order matters, as the writer emits names and values in table order. The spelling matters
// too, as it is also the key looked up in the JSON.
constexpr std::array kRemoteSettingsMembers = {
    MemberSchema{"vornaAdsIOS", MemberKind::String},
    MemberSchema{"vornaAdsGP", MemberKind::String},
    MemberSchema{"admobIOSAppID", MemberKind::String},
    MemberSchema{"admobIOSInterstitial", MemberKind::String},
    MemberSchema{"admobIOSInterstitialHigh", MemberKind::String},
    MemberSchema{"admobIOSRewarded", MemberKind::String},
    MemberSchema{"admobIOSRewardedHigh", MemberKind::String},
    MemberSchema{"admobIOSBanner", MemberKind::String},
    MemberSchema{"admobIOSBannerHigh", MemberKind::String},
    MemberSchema{"admobIOSNative", MemberKind::String},
    MemberSchema{"admobGPAppID", MemberKind::String},
    MemberSchema{"admobGPInterstitial", MemberKind::String},
    MemberSchema{"admobGPInterstitialHigh", MemberKind::String},
    MemberSchema{"admobGPRewarded", MemberKind::String},
    MemberSchema{"admobGPRewardedHigh", MemberKind::String},
    MemberSchema{"admobGPBanner", MemberKind::String},
    MemberSchema{"admobGPBannerHigh", MemberKind::String},
    MemberSchema{"admobGPNative", MemberKind::String},
    MemberSchema{"creativeGroup", MemberKind::String},
    MemberSchema{"moreGamesGroup", MemberKind::String},
};
constexpr ClassSchema kRemoteSettings{"KIV.RemoteSettings_KIV", false, kRemoteSettingsMembers};

constexpr std::array kAppDataMembers = {
    MemberSchema{"appTitle", MemberKind::String},     MemberSchema{"name", MemberKind::String},
    MemberSchema{"bundleID", MemberKind::String},     MemberSchema{"appStoreID", MemberKind::String},
    MemberSchema{"quantityVideo", MemberKind::Int32},
};
// The only class here marked as a value type.
constexpr ClassSchema kAppData{"KIV.AppData_Struct", true, kAppDataMembers};

constexpr std::array kAppsListMembers = {MemberSchema{"gameList", MemberKind::AppList}};
constexpr ClassSchema kAppsList{"KIV.AppsList", false, kAppsListMembers};

constexpr std::array kCreativeGroupMembers = {
    MemberSchema{"appNames_GP", MemberKind::StringList},
    MemberSchema{"appNames_IOS", MemberKind::StringList},
};
constexpr ClassSchema kCreativeGroup{"KIV.CreativeGroup", false, kCreativeGroupMembers};

// Both groups share one class schema, so the writer describes that class once and refers back to
// it the second time.
constexpr std::array kKivDataMembers = {
    MemberSchema{"remoteSettings_KIV", MemberKind::Record, &kRemoteSettings},
    MemberSchema{"appsList", MemberKind::Record, &kAppsList},
    MemberSchema{"creativeGroup", MemberKind::Record, &kCreativeGroup},
    MemberSchema{"moreGamesGroup", MemberKind::Record, &kCreativeGroup},
};
constexpr ClassSchema kKivData{"KIV.KIV_Data", false, kKivDataMembers};

constexpr std::array<const ClassSchema*, 5> kClasses = {&kKivData, &kRemoteSettings, &kAppsList,
                                                        &kCreativeGroup, &kAppData};

}  // namespace

const ClassSchema& KivDataSchema() {
    return kKivData;
}

const ClassSchema& AppDataSchema() {
    return kAppData;
}

// Compares the full name exactly, including case. The generic list classes are not in the table,
// so their names give null.
const ClassSchema* FindKivClass(std::string_view name) {
    for (const ClassSchema* schema : kClasses) {
        if (schema->name == name) return schema;
    }
    return nullptr;
}

}  // namespace kiv::nrbf
