#pragma once

#include <string_view>

namespace kiv {

// The service's fixed names: its version, the store pages it links to, the folders and file kinds of the
// content server, and the preference keys of its rotations.
class Constants {
public:
    static constexpr std::string_view version_ = "2.0.4";

    // The bundle id follows as the value of `id`.
    static constexpr std::string_view playstoreLink = "https://play.google.com/store/apps/details?id=";
    // The numeric Apple id follows.
    static constexpr std::string_view appStoreLink = "https://apps.apple.com/us/app/id";

    static constexpr std::string_view appsData = "AppsData/";
    static constexpr std::string_view AppsList = "AppsList";
    static constexpr std::string_view remoteSettings = "RemoteSettings/";
    static constexpr std::string_view creativeGroup = "CreativeGroup/";
    static constexpr std::string_view VideoFormat = ".mp4";
    static constexpr std::string_view IconFormat = ".jpg";
    static constexpr std::string_view dataFormat = ".txt";
    static constexpr std::string_view slash = "/";

    static constexpr std::string_view lastTargetADLoaded = "lastTargetADLoaded";
    static constexpr std::string_view lastNativeVideoLoaded = "lastNativeVideoLoaded";
    static constexpr std::string_view lastMGLoaded = "lastMGLoaded_Kiv";
};

}  // namespace kiv
