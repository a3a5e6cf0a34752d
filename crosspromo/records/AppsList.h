#pragma once

#include <string>
#include <vector>

namespace kiv {

// One of the studio's games in the catalogue.
struct AppData_Struct {
    std::string appTitle;    // the title shown to the player
    std::string name;        // the app's key in file paths and group lists
    std::string bundleID;    // the Android package id
    std::string appStoreID;  // the numeric Apple store id
    int quantityVideo = 0;   // how many numbered creatives the app has

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("appTitle", appTitle);
        visitor("name", name);
        visitor("bundleID", bundleID);
        visitor("appStoreID", appStoreID);
        visitor("quantityVideo", quantityVideo);
    }

    bool operator==(const AppData_Struct&) const = default;
};

// The catalogue of all the studio's games.
struct AppsList {
    std::vector<AppData_Struct> gameList;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("gameList", gameList);
    }

    bool operator==(const AppsList&) const = default;
};

}  // namespace kiv
