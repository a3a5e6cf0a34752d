#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kiv {

struct AppData_Struct;
struct CreativeGroup;

// Which store's lists and pages the service uses.
enum class StorePlatform { GooglePlay, AppStore };

// The App Store on iOS; Google Play on Android and on every other platform.
StorePlatform RunningStorePlatform();

// The group's app names for the store, in file order, with the first occurrence of this game's own name
// removed so that the game never promotes itself.
std::vector<std::string> TargetedApps(const CreativeGroup& group, StorePlatform platform,
                                      std::string_view ownGameName);

// The app's page on the store: Google Play's details page for its bundle id, the App Store's page for its
// numeric id. The id is percent-encoded, so whatever the catalogue holds stays the value it is meant to be.
std::string StorePage(const AppData_Struct& app, StorePlatform platform);

}  // namespace kiv
