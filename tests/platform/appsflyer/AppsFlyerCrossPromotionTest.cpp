/*
 * Checks how cross-promotion impressions and clicks are recorded and which store link a click
 * answers with. Calls made before Start are written to the outbox as dropped, and those made after
 * it are accepted or refused. Click makes the request and steps the test world so that the answer
 * can arrive, while the outbox shows the outcome of each call in the order it was made.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/appsflyer/AppsFlyer.h"
#include "tests/platform/support/OutboxRecords.h"
#include "tests/platform/support/StandInFixture.h"

namespace {

using platform::appsflyer::AppsFlyer;

class AppsFlyerCrossPromotionTest : public ::testing::Test {
protected:
    // The SDK is initialised before it is started. The app id given here comes back in links as
    // af_siteid, naming the app that shows the promotion.
    void Start() {
        appsFlyer.initSDK("dev-key", "com.velmora.lockup", nullptr);
        appsFlyer.startSDK();
    }
    std::optional<std::string> Click(const std::string& appId) {
        std::optional<std::string> link;
        appsFlyer.attributeAndOpenStore(appId, "VideoInterstitial0",
                                        {{"af_sub1", "Game"}, {"custom_para", "Video Interstitial&more"}},
                                        [&](const std::string& answered) { link = answered; });
        // The link comes through a callback, so time has to pass before it is read. If no answer
        // comes within this half second, the result stays empty.
        fixture.world().StepSeconds(0.5);
        return link;
    }

    // Declared before appsFlyer, which is built from its context and must be destroyed first.
    testing_support::StandInFixture fixture;
    AppsFlyer appsFlyer{fixture.context()};
};

TEST_F(AppsFlyerCrossPromotionTest, BeforeTheStartImpressionsAndClicksAreDroppedAndNoLinkComes) {
    appsFlyer.recordCrossPromoteImpression("com.velmora.brickfall", "IconS0", {});
    EXPECT_FALSE(Click("com.velmora.brickfall"));
    const auto records = fixture.Outbox("appsflyer");
    // Stops the test on a wrong count, since the lines below index both records: the impression
    // first, then the click.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["outcome"], "dropped");
    EXPECT_EQ(records[1]["outcome"], "dropped");
}

TEST_F(AppsFlyerCrossPromotionTest, AClickAnswersWithTheAttributedLinkOfThePromotedApp) {
    Start();
    appsFlyer.recordCrossPromoteImpression("com.velmora.brickfall", "VideoInterstitial0",
                                           {{"af_sub1", "Game"}});
    const std::optional<std::string> link = Click("com.velmora.brickfall");
    ASSERT_TRUE(link);
    // Every value is query-encoded, so a parameter cannot add keys of its own.
    EXPECT_EQ(*link,
              "https://app.appsflyer.com/com.velmora.brickfall?pid=af_cross_promotion&c=VideoInterstitial0"
              "&af_siteid=com.velmora.lockup&af_sub1=Game&custom_para=Video%20Interstitial%26more");
    const auto records = fixture.Outbox("appsflyer");
    const auto impressions = testing_support::RecordsOf(records, "recordCrossPromoteImpression");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0]["outcome"], "accepted");
    EXPECT_EQ(impressions[0]["args"]["app_id"], "com.velmora.brickfall");
    const auto clicks = testing_support::RecordsOf(records, "attributeAndOpenStore");
    ASSERT_EQ(clicks.size(), 1u);
    // The recorded link must be the very one the caller received, so the outbox can be relied on
    // to show where a click led.
    EXPECT_EQ(clicks[0]["args"]["link"], *link);

    EXPECT_FALSE(Click("")) << "a click without the promoted app is refused";
    // A refused click still leaves a record, and as the latest call it is the last one in the
    // list.
    EXPECT_EQ(
        testing_support::RecordsOf(fixture.Outbox("appsflyer"), "attributeAndOpenStore").back()["outcome"],
        "refused");
}

}  // namespace
