#pragma once

#include <string>
#include <string_view>

// The promoted app's id as the attribution service knows it, taken from its store page.
class GameId {
public:
    // The id every placement reports, on every platform: the Android one.
    static std::string ID(std::string_view gamelink);
    // The package id of a Google Play details page: the page's address (with an optional "&hl=en") taken
    // out character by character.
    static std::string AndroidID(std::string_view gamelink);
    // The numeric id of an App Store page: its last path segment without "id".
    static std::string IOS_ID(std::string_view gamelink);
};
