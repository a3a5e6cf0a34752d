/*
 * Pays out coins through the HUD in a world stepped by hand, then compares what the player would
 * see with what was stored. A typical test sets the number of sprites, calls AnimateCoins, steps
 * past the launch or the landing, and reads the pool's active coins and the stored amount. Timing
 * rests on the quick coin settings that the fixture puts over the configuration, so the waits
 * below must change along with those settings. The last test builds the scene without them and
 * measures the configured payout instead. The level label and the touch area are checked on the
 * same scene.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/settings/GameConfig.h"
#include "tests/sdk/core/support/ScopedOverride.h"
#include "tests/sdk/menus/hud/HudTestScene.h"

using testing::ElementsAreArray;
using testing::IsEmpty;
using VelmoraSDKSlim::CoinLerpAnim;
using VelmoraSDKSlim::GameConfig;
using VelmoraSDKSlim::HUDVariablesEditor;
using VelmoraSDKSlim::InputManager;
using VelmoraSDKSlim::GameManagerV1::GameManagerBase;

namespace {

using hud_test::kQuickCoins;
// Falls between the last launch and the first landing. With 15 coins 0.02 s apart the last leaves
// after about 14 * 0.02 = 0.28 s, while the first needs about 0.5 s to land.
constexpr double kAllLaunchedNoneLanded = 0.4;
constexpr double kAllLanded = hud_test::kQuickCoinsLanded;
constexpr int kStartCoins = 1000;

// Compares x and y within a hundredth of a unit and ignores z.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// The scene is a base class, so it is complete before the settings override is built, and the
// override is in place before the constructor body stores the starting coins. Each test therefore
// starts from 1000 coins with the quick settings active.
class HUDManagerTest : public testing::Test, protected hud_test::HudTestScene {
protected:
    HUDManagerTest() {
        storage->SetCoinsAmount(kStartCoins);
        world.StepSeconds(0.3);  // past the counter's pop
    }

    // Gives a reference into the live configuration, not a copy. Tests write to it before calling
    // AnimateCoins so that the payout sees the new value.
    VelmoraSDKSlim::Animation::CoinUIAnimData& Settings() {
        return GameConfig::Instance()->HUD.CoinUIAnimData;
    }

    sdk_test::ScopedOverride<HUDVariablesEditor> m_Settings{GameConfig::Instance()->HUD, kQuickCoins};
};

// One row of the payout table. The credits must add up to the amount, but there may be fewer of
// them than coins launched, because coins landing after the full amount is paid add nothing.
struct PayoutCase {
    const char* name;
    int amount;
    int amountCoins;
    std::vector<int> credits;  // what each paying coin adds, in landing order
};

// Builds a credit list from equal shares and an optional tail: Repeat(14, 14, {4}) gives fourteen
// entries of 14 and then a 4, which is 196 + 4 = 200.
std::vector<int> Repeat(int times, int value, std::vector<int> then = {}) {
    std::vector<int> values(static_cast<std::size_t>(times), value);
    values.insert(values.end(), then.begin(), then.end());
    return values;
}

class HUDPayoutTest : public HUDManagerTest, public testing::WithParamInterface<PayoutCase> {};

TEST_P(HUDPayoutTest, EachLandingCoinCreditsItsShareAndTheLastPayingOneRunsTheCallbackOnce) {
    const PayoutCase& payout = GetParam();
    Settings().AmountCoins = payout.amountCoins;
    // A payout smaller than the sprite count launches one coin per unit: 5 over 10 sprites
    // launches 5.
    const int launched = std::min(payout.amount, payout.amountCoins);
    // For 16 over 15, 15 coins launch and 8 of them pay, so 7 are still flying when the callback
    // runs.
    const int stillFlyingWhenPaid = launched - static_cast<int>(payout.credits.size());

    // Credits and the callback go into one list, so the comparison also proves that the callback
    // comes after the last credit and runs once.
    std::vector<std::string> events;
    int previous = storage->CoinsAmount();
    // The event carries the new total, so each credit is the difference from the previous one:
    // 1000 to 1020 is recorded as "+20".
    hud_test::CoinsWatch watch([&](int coins) {
        events.push_back("+" + std::to_string(coins - previous));
        previous = coins;
    });
    int flyingAtCallback = -1;
    hud->AnimateCoins(payout.amount, *spawn, [&] {
        events.push_back("done");
        // Counted inside the callback, because later landings change the list. The coin that
        // completes the payout must already be back in the pool here, or the count would be one
        // too high.
        flyingAtCallback = static_cast<int>(FlyingCoins().size());
    });

    world.StepSeconds(kAllLaunchedNoneLanded);
    EXPECT_EQ(FlyingCoins().size(), static_cast<std::size_t>(launched));
    EXPECT_THAT(events, IsEmpty()) << "nothing is credited before a coin lands";

    world.StepSeconds(kAllLanded);
    std::vector<std::string> expected;
    for (int credit : payout.credits)
        expected.push_back("+" + std::to_string(credit));
    expected.push_back("done");
    EXPECT_THAT(events, ElementsAreArray(expected));
    EXPECT_EQ(flyingAtCallback, stillFlyingWhenPaid) << "coins past the payout still fly, crediting nothing";
    EXPECT_EQ(storage->CoinsAmount(), kStartCoins + payout.amount);
    EXPECT_THAT(FlyingCoins(), IsEmpty()) << "every coin went back to the pool";
}

// The share is the amount divided by the coins, rounded up. 200 over 15 gives 14, leaving 4 for
// the last coin; 16 over 15 gives 2, so eight coins pay everything and the other seven pay
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Payouts, HUDPayoutTest,
    testing::Values(PayoutCase{"TwoHundredOverTen", 200, 10, Repeat(10, 20)},
                    PayoutCase{"TwoHundredOverFifteenLeavesARemainder", 200, 15, Repeat(14, 14, {4})},
                    PayoutCase{"FewerCoinsThanSprites", 5, 10, Repeat(5, 1)},
                    PayoutCase{"PaidBeforeTheLastSpriteLands", 16, 15, Repeat(8, 2)}),
    [](const testing::TestParamInfo<PayoutCase>& info) { return std::string(info.param.name); });

TEST_F(HUDManagerTest, ACoinStartsOnTheSpawnIconAndLandsOnTheCounterIcon) {
    Settings().AmountCoins = 1;
    std::vector<glm::vec3> landedAt;
    std::vector<glm::vec2> landedSize;
    // The amount changes while the landing coin is still in the active list, so front() is that
    // coin, caught at its final position and size. Reading it after the step would find the list
    // empty.
    hud_test::CoinsWatch watch([&](int) {
        const auto& coin = static_cast<const engine::ui::RectTransform&>(FlyingCoins().front()->transform());
        landedAt.push_back(coin.position());
        landedSize.push_back(coin.sizeDelta());
    });
    hud->AnimateCoins(10, *spawn, {});
    // Stops at the first frame with a coin in the air, while it is still at its start. The limit
    // of ten frames keeps a missing launch from looping forever.
    for (int frame = 0; frame < 10 && FlyingCoins().empty(); ++frame)
        world.Step();
    ASSERT_EQ(FlyingCoins().size(), 1u);
    const auto& coin = static_cast<const engine::ui::RectTransform&>(FlyingCoins().front()->transform());
    EXPECT_EQ(coin.parent(), icon) << "without a parent given, the coins hang under the counter icon";
    ExpectNear(coin.position(), spawn->position());
    EXPECT_EQ(coin.localScale(), spawn->localScale());
    // The size runs linearly from the spawn icon's 150 to 120 in 0.1 s, and one frame of that has
    // passed. A frame of 0.02 s, for example, would give 150 - 30 * 0.2 = 144.
    const float grown = 150.0f + (120.0f - 150.0f) * static_cast<float>(world.FrameSeconds() / 0.1);
    EXPECT_NEAR(coin.sizeDelta().x, grown, 0.01f) << "one frame into resizing from the spawn icon's size";

    world.StepSeconds(kAllLanded);
    ASSERT_EQ(landedAt.size(), 1u);
    ExpectNear(landedAt[0], icon->position());
    EXPECT_EQ(landedSize[0], icon->rect().size() * glm::vec2(icon->localScale()));
}

TEST_F(HUDManagerTest, CoinsHangUnderTheGivenParentOrTheTargetButAlwaysLandOnTheCounter) {
    Settings().AmountCoins = 1;
    engine::ui::RectTransform& layer = engine::ui::Panel(*canvas, "CoinLayer");
    engine::ui::RectTransform& elsewhere = engine::ui::CreateElement(world.scene(), "Elsewhere", &layer);
    // Moves the target well away from the counter icon, so a coin that landed on the target would
    // fail the position check.
    elsewhere.SetAnchoredPosition({400.0f, 0.0f});
    world.Step();

    // The cast gives both list entries the same pointer type; with a bare nullptr the loop could
    // not deduce the type of the list.
    for (engine::ui::RectTransform* parent : {&layer, static_cast<engine::ui::RectTransform*>(nullptr)}) {
        SCOPED_TRACE(parent != nullptr ? "with a parent" : "without one");
        std::vector<glm::vec3> landedAt;
        hud_test::CoinsWatch watch(
            [&](int) { landedAt.push_back(FlyingCoins().front()->transform().position()); });
        hud->AnimateCoins(10, *spawn, elsewhere, {}, parent);
        for (int frame = 0; frame < 10 && FlyingCoins().empty(); ++frame)
            world.Step();
        ASSERT_EQ(FlyingCoins().size(), 1u);
        EXPECT_EQ(FlyingCoins().front()->transform().parent(), parent != nullptr ? parent : &elsewhere);
        world.StepSeconds(kAllLanded);
        ASSERT_EQ(landedAt.size(), 1u);
        ExpectNear(landedAt[0], icon->position());
    }
}

TEST_F(HUDManagerTest, ACoinDisabledInFlightStopsAndTheCallbackNeverRuns) {
    Settings().AmountCoins = 2;
    int callbacks = 0;
    hud->AnimateCoins(20, *spawn, [&] { ++callbacks; });
    // Both coins are in the air by now, the second having left 0.02 s after the first, and neither
    // lands before about 0.5 s.
    world.StepSeconds(0.25);
    ASSERT_EQ(FlyingCoins().size(), 2u);
    engine::GameObject& stopped = *FlyingCoins().front();
    stopped.SetActive(false);
    const glm::vec3 stoppedAt = stopped.transform().position();

    world.StepSeconds(kAllLanded);
    // Twenty coins over two sprites make 10 each. The stopped coin's share is not passed on to the
    // other, so the payout stays incomplete and its callback does not run.
    EXPECT_EQ(storage->CoinsAmount(), kStartCoins + 10) << "only the coin that landed credited its share";
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(stopped.transform().position(), stoppedAt);
    EXPECT_FALSE(engine::Engine::Get().tweens().IsTweening(stopped.GetComponent<CoinLerpAnim>()));
}

// Only one payout is tracked at a time. The second one has a share of 10 / 2 = 5, so the two coins
// already flying land first and pay 5 + 5. That completes it, and the two coins launched later add
// nothing. The first callback is dropped.
TEST_F(HUDManagerTest, ANewPayoutReplacesTheOneInFlight) {
    Settings().AmountCoins = 2;
    std::vector<std::string> calls;
    hud->AnimateCoins(100, *spawn, [&] { calls.push_back("first"); });
    world.StepSeconds(0.25);
    hud->AnimateCoins(10, *spawn, [&] { calls.push_back("second"); });

    world.StepSeconds(kAllLanded);
    EXPECT_THAT(calls, ElementsAreArray({"second"}));
    EXPECT_EQ(storage->CoinsAmount(), kStartCoins + 10) << "the earlier coins credit against the new payout";
}

TEST_F(HUDManagerTest, NothingToPayOrNoSpritesLaunchesNoCoinAndNeverCallsBack) {
    struct Case {
        int amount;
        int amountCoins;
        bool logsError;
    };
    for (const Case& nothing : {Case{0, 10, false}, Case{-5, 10, false}, Case{50, 0, true}}) {
        SCOPED_TRACE(std::to_string(nothing.amount) + " over " + std::to_string(nothing.amountCoins));
        Settings().AmountCoins = nothing.amountCoins;
        // The log keeps growing across the cases, so each one compares with the count taken before
        // its own call.
        const std::size_t logged = world.logs().Lines().size();
        int callbacks = 0;
        hud->AnimateCoins(nothing.amount, *spawn, [&] { ++callbacks; });
        world.StepSeconds(kAllLanded);
        EXPECT_THAT(FlyingCoins(), IsEmpty());
        EXPECT_EQ(storage->CoinsAmount(), kStartCoins);
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(world.logs().Lines().size() > logged, nothing.logsError);
    }
}

TEST_F(HUDManagerTest, WithoutACounterThePayoutIsCreditedAtOnce) {
    // Destroys the counter before the payout starts, so the scene's counter pointer must not be
    // used after this line.
    world.engine().world().DestroyImmediate(counter->gameObject());
    int callbacks = 0;
    hud->AnimateCoins(30, *spawn, [&] { ++callbacks; });
    // No frame is stepped after the call: both the credit and the callback must have happened
    // inside AnimateCoins.
    EXPECT_EQ(storage->CoinsAmount(), kStartCoins + 30);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(world.logs().Contains("credited at once"));
}

TEST_F(HUDManagerTest, TheLevelLabelFollowsEveryGameAndLevelResetWhileEnabled) {
    EXPECT_EQ(levelText->text(), "Level " + std::to_string(storage->CurrentLevel()));
    storage->SetCurrentLevel(4);
    GameManagerBase::OnGameReset.Raise();
    EXPECT_EQ(levelText->text(), "Level 4");
    storage->SetCurrentLevel(12);
    GameManagerBase::OnLevelReset.Raise();
    EXPECT_EQ(levelText->text(), "Level 12");

    // While the HUD is disabled, neither reset event may change the label, which therefore keeps
    // 12 although 13 is stored. Enabling has to read the level again, since no event follows.
    hud->gameObject().SetActive(false);
    storage->SetCurrentLevel(13);
    GameManagerBase::OnGameReset.Raise();
    GameManagerBase::OnLevelReset.Raise();
    EXPECT_EQ(levelText->text(), "Level 12");
    hud->gameObject().SetActive(true);
    EXPECT_EQ(levelText->text(), "Level 13") << "refreshed when enabled again";
}

TEST_F(HUDManagerTest, TheTouchAreaPressesAndReleasesTheInputManager) {
    const glm::vec2 middle{540.0f, 700.0f};
    // A reported touch reaches the UI on the next step, so both the press and the release are
    // followed by one.
    world.engine().input().ReportTouch(0, middle, true);
    world.Step();
    EXPECT_TRUE(InputManager::Instance().IsInputDown());
    world.engine().input().ReportTouch(0, middle, false);
    world.Step();
    EXPECT_FALSE(InputManager::Instance().IsInputDown());
}

// The shipped settings: a payout is a shower of coins about a second long.
TEST(HUDShippedSettingsTest, APayoutRainsCoinsForAboutASecond) {
    hud_test::HudTestScene scene;
    scene.world.Step();
    const int before = scene.storage->CoinsAmount();
    // Stays negative until the callback runs. A payout that does not finish within three seconds
    // leaves the loop with -1 and fails the lower bound below.
    double finishedAt = -1.0;
    double elapsed = 0.0;
    std::size_t mostInFlight = 0;
    // The callback reads elapsed during a step, before that step's time is added, so the result
    // can be up to one frame short.
    scene.hud->AnimateCoins(200, *scene.spawn, [&] { finishedAt = elapsed; });
    while (elapsed < 3.0 && finishedAt < 0.0) {
        scene.world.Step();
        elapsed += scene.world.FrameSeconds();
        mostInFlight = std::max(mostInFlight, scene.FlyingCoins().size());
    }
    EXPECT_EQ(scene.storage->CoinsAmount(), before + 200);
    EXPECT_GE(mostInFlight, 8u) << "many coins are in the air together";
    EXPECT_GT(finishedAt, 0.7);
    EXPECT_LT(finishedAt, 1.4);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(scene.world.logs().Lines().empty()) << scene.world.logs().Lines().front().text;
}

}  // namespace
