/*
 * Checks that the shipped settings for the clock, the player's starting coins and the video reward
 * reach the game, and that a refused value is reported without replacing the one already held.
 * Each kind of settings is read in two ways: through the engine's resources for the shipped file,
 * and from JSON text for the bad cases, where a file name can be passed to head the error. Both
 * return a list of errors that is empty on success. The last test registers the game content and
 * loads object templates by their addresses.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/data/ClockSettings.h"
#include "content/data/PlayerSettings.h"
#include "content/data/RewardSettings.h"
#include "engine/content/AddressableContent.h"
#include "game/common/PlayerManager.h"
#include "game/shop/GameTimer.h"
#include "tests/support/TestWorld.h"

namespace {

class GameDataTest : public testing::Test {
protected:
    testing_support::TestWorld world;
    // Declared after world because its initialiser creates an object in it, and members are built
    // in the order of their declaration.
    GameTimer& timer = world.Create("GameTimer").AddComponent<GameTimer>();
};

TEST_F(GameDataTest, TheShippedClockStartsMondayMorningOfWeekOneAtAGameMinutePerSecond) {
    EXPECT_TRUE(content::ApplyClockSettings(world.engine().resources(), timer).empty());
    EXPECT_EQ(timer.startWeek, 1);
    EXPECT_EQ(timer.startDay, 1);
    EXPECT_EQ(timer.startHours, 8);
    EXPECT_EQ(timer.startMinutes, 0);
    EXPECT_FLOAT_EQ(timer.timerSpeed, 60.0f);

    std::string day;
    std::string time;
    // Added before the first step, so the texts raised on the timer's first frames are caught.
    timer.OnTimerUpdated.Add([&](const std::string& dayText, const std::string& timeText) {
        day = dayText;
        time = timeText;
    });
    world.Step(2);
    EXPECT_EQ(day, "Monday / Week1");
    EXPECT_EQ(time, "08:00 AM");
    // At speed 60, these 60 real seconds make 3600 game seconds, which moves the clock from 08:00
    // to 09:00.
    world.StepSeconds(60.0);
    EXPECT_EQ(time, "09:00 AM") << "a real minute is a game hour";
}

struct BadClockCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* what;
    // A bare member without braces, spliced into a larger object: "startDay": 8 gives
    // {"startHours": 14, "startMinutes": 30, "startDay": 8}.
    std::string json;
    std::string expectedFragment;
};

class BadClockValue : public GameDataTest, public testing::WithParamInterface<BadClockCase> {};

TEST_P(BadClockValue, IsReportedAndOnlyThatValueKeepsTheTimersOwn) {
    const BadClockCase& bad = GetParam();
    // Every case also sets the start to 14:30, which must still apply.
    const content::DataErrors errors = content::ApplyClockSettingsText(
        R"({"startHours": 14, "startMinutes": 30, )" + bad.json + "}", timer, "game/test.json");
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only there, so this asks whether the error
    // starts with the file name.
    EXPECT_EQ(errors[0].rfind("game/test.json: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(bad.expectedFragment), std::string::npos) << errors[0];
    EXPECT_EQ(timer.startHours, 14);
    EXPECT_EQ(timer.startMinutes, 30);
    // Day 1, week 1 and speed 1 are what a new timer holds. The fixture builds one for each case,
    // so nothing carries over from a case before.
    EXPECT_EQ(timer.startDay, 1);
    EXPECT_EQ(timer.startWeek, 1);
    EXPECT_FLOAT_EQ(timer.timerSpeed, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadClockValue,
    testing::Values(BadClockCase{"day_past_Sunday", R"("startDay": 8)", "startDay: must be 1 (Monday) to 7"},
                    BadClockCase{"day_zero", R"("startDay": 0)", "startDay"},
                    BadClockCase{"week_zero", R"("startWeek": 0)", "startWeek: must be 1 to 26"},
                    // A week's seconds overflow the clock's arithmetic, a huge speed skips whole days.
                    BadClockCase{"week_past_the_clock", R"("startWeek": 5000)", "startWeek: must be 1 to 26"},
                    BadClockCase{"runaway_clock", R"("timerSpeed": 1e30)", "timerSpeed"},
                    BadClockCase{"stopped_clock", R"("timerSpeed": 0)", "timerSpeed: must be a positive"},
                    BadClockCase{"backwards_clock", R"("timerSpeed": -60)", "timerSpeed"},
                    BadClockCase{"day_as_text", R"("startDay": "Monday")", "startDay: expected"}),
    [](const testing::TestParamInfo<BadClockCase>& info) { return std::string(info.param.what); });

// One past the last valid hour. The value is refused rather than wrapped or clamped to 23, and the
// timer stays at hour 0.
TEST_F(GameDataTest, AnHourPastTheDayIsRefused) {
    const content::DataErrors errors = content::ApplyClockSettingsText(R"({"startHours": 24})", timer);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("startHours: must be 0 to 23"), std::string::npos) << errors[0];
    EXPECT_EQ(timer.startHours, 0);
}

// The text breaks off after a complete startHours member. Even that readable 14 must not be
// applied, because text that does not parse is refused as a whole, with a single error.
TEST_F(GameDataTest, ABrokenClockFileChangesNothing) {
    const content::DataErrors errors =
        content::ApplyClockSettingsText(R"({"startHours": 14,)", timer, "game/x.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("game/x.json: ", 0), 0u) << errors[0];
    EXPECT_EQ(timer.startHours, 0);
}

class PlayerDataTest : public testing::Test {
protected:
    testing_support::TestWorld world;
    // Built by a lambda because a step has to come between creating the object and adding the
    // component: the object is made inactive first. It uses world, which must therefore stay
    // declared above it.
    PlayerManager& player = [this]() -> PlayerManager& {
        engine::GameObject& object = world.Create("Player");
        // Only its data is set here; the player never starts.
        object.SetActive(false);
        return object.AddComponent<PlayerManager>();
    }();
};

TEST_F(PlayerDataTest, TheShippedGrantIsFiveHundredCoins) {
    EXPECT_TRUE(content::ApplyPlayerSettings(world.engine().resources(), player).empty());
    EXPECT_EQ(player.amountMoney, 500);
    EXPECT_TRUE(player.amountMoneyIsKnown);
}

TEST_F(PlayerDataTest, ABadGrantIsReportedAndThePlayerKeepsItsOwn) {
    // Differs from the shipped 500, so a grant that is kept can be told from one that was read.
    player.amountMoney = 7;
    // A negative amount, a fraction, text that is cut off and the largest 32-bit integer. The last
    // is a whole positive number, so it is refused for its size and not for its type.
    for (const char* text : {R"({"amountMoney": -5})", R"({"amountMoney": 2.5})", R"({"amountMoney": )",
                             R"({"amountMoney": 2147483647})"}) {
        SCOPED_TRACE(text);
        const content::DataErrors errors = content::ApplyPlayerSettingsText(text, player, "game/p.json");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("game/p.json: ", 0), 0u) << errors[0];
        EXPECT_EQ(player.amountMoney, 7);
        EXPECT_FALSE(player.amountMoneyIsKnown) << "an unread grant is never marked paid";
    }
}

TEST(RewardDataTest, AVideoPaysTheConfiguredCoinsAndNeverLessThanTheCheapestFee) {
    testing_support::TestWorld world;
    content::RewardSettings settings;
    // Starts at a value other than the shipped one, so the 200 below can only have come from the
    // file.
    settings.rewardedVideoCoins = 1;
    EXPECT_TRUE(content::ReadRewardSettings(world.engine().resources(), settings).empty());
    EXPECT_EQ(settings.rewardedVideoCoins, 200);

    // Zero, text in place of a number, an amount just over a million, and an array where an object
    // is expected. The same settings object goes through all four, so each refusal must leave the
    // 200 read above untouched.
    for (const char* text : {R"({"rewardedVideoCoins": 0})", R"({"rewardedVideoCoins": "lots"})",
                             R"({"rewardedVideoCoins": 1000001})", R"([200])"}) {
        SCOPED_TRACE(text);
        const content::DataErrors errors = content::ReadRewardSettingsText(text, settings, "game/r.json");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("game/r.json", 0), 0u) << errors[0];
        EXPECT_EQ(settings.rewardedVideoCoins, 200);
    }
    // A player with no coins must always get back into an auction with one video.
    EXPECT_EQ(content::RewardedVideoCoins(settings, 90), 200);
    // The second argument is a fee that acts as a floor: 200 configured coins cover a fee of 90
    // and stay 200, while a fee of 350 lifts the payment to 350.
    EXPECT_EQ(content::RewardedVideoCoins(settings, 350), 350);
}

TEST(ContentAddressesTest, TheShippedCatalogueLoadsEachTemplateByItsAddress) {
    testing_support::TestWorld world;
    // Has to run before the service is fetched, since the lookup below expects the addressable
    // content to be registered.
    content::RegisterGameContent(world.engine());
    auto* addressable = world.engine().services().Get<engine::AddressableContent>();
    ASSERT_NE(addressable, nullptr);
    EXPECT_FALSE(world.logs().Contains("content/catalogue.json"));
    for (const char* address : {"Vehicles/ParkedPickup", "Vehicles/Pickup", "UI/CoinUI"}) {
        engine::ObjectTemplateHandle loaded;
        addressable->LoadObjectTemplateAsync(address,
                                             [&](engine::ObjectTemplateHandle handle) { loaded = handle; });
        // The handle is delivered through the callback within one frame. Stepping inside the loop
        // also keeps the captured local alive until the callback has run.
        world.Step();
        EXPECT_TRUE(loaded) << address;
    }
}

}  // namespace
