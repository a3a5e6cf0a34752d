#pragma once

#include <string>
#include <string_view>

#include "sdk/core/singleton/SingletonAsset.h"

namespace kiv {

// The service's settings asset (assets/settings/KIV_Settings.json): this app's name as the content server
// knows it, and the server's base URL. An empty base URL means the sample tree shipped with the game's assets
// (crosspromo/KIV/), read through a file:// URL, so a fresh install promotes offline.
class KIV_Settings_Data : public VelmoraSDKSlim::SingletonAsset<KIV_Settings_Data> {
public:
    static constexpr std::string_view k_AssetName = "KIV_Settings";

    std::string gameName;
    std::string domainURL;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("gameName", gameName);
        visitor("domainURL", domainURL);
    }
};

}  // namespace kiv
