/*
 * Picks the store when the build is compiled, then chooses by it a group's name list and the
 * identifier that goes into a store link. The two helpers take the platform as an argument, so
 * either store's results can be produced on any build.
 */
#include "crosspromo/service/StorePlatform.h"

#include <algorithm>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "crosspromo/records/AppsList.h"
#include "crosspromo/records/CreativeGroup.h"
#include "crosspromo/service/Constants.h"
#include "crosspromo/service/ContentPaths.h"

namespace kiv {

StorePlatform RunningStorePlatform() {
#if defined(TARGET_OS_IOS) && TARGET_OS_IOS
    return StorePlatform::AppStore;
#else
    return StorePlatform::GooglePlay;
#endif
}

std::vector<std::string> TargetedApps(const CreativeGroup& group, StorePlatform platform,
                                      std::string_view ownGameName) {
    std::vector<std::string> apps =
        platform == StorePlatform::AppStore ? group.appNames_IOS : group.appNames_GP;
    // The list is a copy, so the group keeps its own. With own name "a", the names a, b, a become
    // b, a.
    if (const auto own = std::find(apps.begin(), apps.end(), ownGameName); own != apps.end()) apps.erase(own);
    return apps;
}

std::string StorePage(const AppData_Struct& app, StorePlatform platform) {
    if (platform == StorePlatform::AppStore)
        return std::string(Constants::appStoreLink) + PercentEncoded(app.appStoreID);
    return std::string(Constants::playstoreLink) + PercentEncoded(app.bundleID);
}

}  // namespace kiv
