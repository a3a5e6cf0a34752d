/*
 * Checks the pure functions that turn catalogue data into app lists, store page addresses and
 * server paths. No service or server is started: each test passes values in and compares what
 * comes back. Names and ids are treated as plain data, so characters with a meaning in a URL are
 * escaped or make the name unusable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "crosspromo/records/AppsList.h"
#include "crosspromo/records/CreativeGroup.h"
#include "crosspromo/service/ContentPaths.h"
#include "crosspromo/service/StorePlatform.h"

namespace {

using kiv::StorePlatform;

// Just the first match is removed: Lockup, A, Lockup, B becomes A, Lockup, B. A game that is not
// in the list leaves it unchanged, in its original order.
TEST(ContentNamesTest, TheOwnGameLeavesTheListOnceAndTheStoreChoosesTheList) {
    // The first list is the one for Google Play, the second the one for the App Store.
    const kiv::CreativeGroup group{{"Lockup", "A", "Lockup", "B"}, {"C", "Lockup"}};
    struct Case {
        StorePlatform platform;
        std::string own;
        std::vector<std::string> apps;
    };
    for (const Case& c : {Case{StorePlatform::GooglePlay, "Lockup", {"A", "Lockup", "B"}},
                          Case{StorePlatform::AppStore, "Lockup", {"C"}},
                          Case{StorePlatform::GooglePlay, "Other", {"Lockup", "A", "Lockup", "B"}}}) {
        EXPECT_EQ(kiv::TargetedApps(group, c.platform, c.own), c.apps);
    }
}

TEST(ContentNamesTest, StorePagesCarryTheIdsAsTheirValues) {
    struct Case {
        kiv::AppData_Struct app;
        StorePlatform platform;
        std::string page;
    };
    // Escaping keeps the whole id inside its place in the address: & becomes %26, = becomes %3D
    // and / becomes %2F, while dots stay as they are.
    const std::vector<Case> cases = {
        {{"Brick Fall", "BrickFall", "com.velmora.brickfall", "6452817390", 2},
         StorePlatform::GooglePlay,
         "https://play.google.com/store/apps/details?id=com.velmora.brickfall"},
        {{"Brick Fall", "BrickFall", "com.velmora.brickfall", "6452817390", 2},
         StorePlatform::AppStore,
         "https://apps.apple.com/us/app/id6452817390"},
        // An id cannot add a query key or change the page.
        {{"", "X", "com.x&referrer=evil", "1/../2", 1},
         StorePlatform::GooglePlay,
         "https://play.google.com/store/apps/details?id=com.x%26referrer%3Devil"},
        {{"", "X", "com.x", "1/../2", 1},
         StorePlatform::AppStore,
         "https://apps.apple.com/us/app/id1%2F..%2F2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kiv::StorePage(c.app, c.platform), c.page);
}

// The optional separates a refused name from an empty one: "" gives an empty segment, but a slash,
// a backslash or a line break gives no segment. The percent sign is escaped as well, so a% becomes
// a%25 and cannot be taken for the start of an escape.
TEST(ContentNamesTest, NamesBecomeOnePathSegmentOrAreRefused) {
    struct Case {
        std::string name;
        std::optional<std::string> segment;
    };
    for (const Case& c : {Case{"BrickFall", "BrickFall"}, Case{"My Game", "My%20Game"}, Case{"", ""},
                          Case{"a?b#c%", "a%3Fb%23c%25"}, Case{"..", ".."}, Case{"../x", std::nullopt},
                          Case{"a\\b", std::nullopt}, Case{std::string("a\nb"), std::nullopt}}) {
        EXPECT_EQ(kiv::UrlPathSegment(c.name), c.segment) << c.name;
    }
    // Here the space becomes an underscore, unlike the %20 that UrlPathSegment gives.
    EXPECT_EQ(kiv::RemoteSettingsPath("My Game"), "RemoteSettings/My_Game.txt");
    EXPECT_EQ(kiv::CreativeGroupPath(""), "CreativeGroup/.txt");
    // Creative 0 uses the bare app name; later ones append their index.
    EXPECT_EQ(kiv::CreativeFileStem("BrickFall", 0), "BrickFall");
    EXPECT_EQ(kiv::CreativeFileStem("BrickFall", 2), "BrickFall2");
    // The slash is added just when it is absent, so applying the function twice does no harm.
    EXPECT_EQ(kiv::WithTrailingSlash("http://h/KIV"), "http://h/KIV/");
    EXPECT_EQ(kiv::WithTrailingSlash("http://h/KIV/"), "http://h/KIV/");
}

}  // namespace
