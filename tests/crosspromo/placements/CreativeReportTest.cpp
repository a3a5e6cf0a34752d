/*
 * Checks how a promoted app's store link becomes its id, and how a loaded ad becomes the campaign,
 * label, type name and app id of its report. The GameId cases feed literal links through the
 * parsers. The report case fills one ad by hand, passes it to CreativeReport::Of, then changes
 * only its kind and number and asks again.
 */
#include <gtest/gtest.h>

#include <string>

#include "crosspromo/placements/CreativeReport.h"
#include "crosspromo/placements/GameId.h"

namespace {

TEST(GameIdTest, TheStorePageGivesThePromotedAppsId) {
    struct Case {
        std::string link;
        std::string android;
    };
    for (const Case& c : {
             Case{"https://play.google.com/store/apps/details?id=com.velmora.brickfall",
                  "com.velmora.brickfall"},
             Case{"https://play.google.com/store/apps/details?id=com.velmora.tinyfarm&hl=en",
                  "com.velmora.tinyfarm"},
             // Not a Google Play page: its characters are taken out only as far as they follow the page's.
             Case{"https://apps.apple.com/us/app/id6452817390", "aps.appe.com/us/pp/id6452817390"},
             Case{"", ""},
         }) {
        EXPECT_EQ(GameId::AndroidID(c.link), c.android) << c.link;
        EXPECT_EQ(GameId::ID(c.link), c.android) << c.link;
    }
    EXPECT_EQ(GameId::IOS_ID("https://apps.apple.com/us/app/id6452817390"), "6452817390");
    // Digits are gathered across the whole string, so 12 and 34 join into 1234.
    EXPECT_EQ(GameId::IOS_ID("id12id34"), "1234");
}

TEST(CreativeReportTest, CampaignIsTheKindAndNumberAndTheLabelHasUnderscoresForSpaces) {
    kiv::Ad_Details_Loaded ad;
    ad.label = "Brick Fall  Deluxe";
    ad.appURL = "https://play.google.com/store/apps/details?id=com.velmora.brickfall";
    ad.creativeType = kiv::CreativeType::VideoInterstitial;
    ad.creativeIndex = 0;
    CreativeReport report = CreativeReport::Of(ad);
    EXPECT_EQ(report.campaign, "VideoInterstitial0") << "creative 0 keeps its digit";
    EXPECT_EQ(report.label, "Brick_Fall__Deluxe");
    EXPECT_EQ(report.typeName, "VideoInterstitial");
    EXPECT_EQ(report.appId, "com.velmora.brickfall");

    ad.creativeType = kiv::CreativeType::VideoMoreGames;
    ad.creativeIndex = 12;
    EXPECT_EQ(CreativeReport::Of(ad).campaign, "VideoMoreGames12");
}

}  // namespace
