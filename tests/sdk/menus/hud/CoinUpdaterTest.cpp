/*
 * Stores new coin amounts and checks the text the counter shows and whether its icon is animating,
 * once with automatic popping on and once with it off.
 */
#include <gtest/gtest.h>

#include "tests/sdk/menus/hud/HudTestScene.h"

namespace {

class CoinUpdaterTest : public testing::TestWithParam<bool>, protected hud_test::HudTestScene {};

TEST_P(CoinUpdaterTest, TheCounterFollowsTheStoredCoinsAndPopsOnlyWhenAskedTo) {
    const bool autoPop = GetParam();
    counter->AutoPopAnimation = autoPop;
    storage->SetCoinsAmount(250);
    world.Step();
    EXPECT_EQ(coinText->text(), "250");

    counter->gameObject().SetActive(false);
    // Storing 250 may have left the icon popping. It is stopped here so that the check after
    // enabling can tell a new pop from an old one.
    iconPop->StopAnimation();
    storage->SetCoinsAmount(300);
    EXPECT_EQ(coinText->text(), "250") << "a disabled counter does not follow";
    counter->gameObject().SetActive(true);
    EXPECT_EQ(coinText->text(), "300") << "enabling shows the stored coins";
    EXPECT_FALSE(iconPop->IsPlaying()) << "without a pop";

    storage->SetCoinsAmount(1234567);
    EXPECT_EQ(coinText->text(), "1234567") << "plain decimal, no grouping";
    EXPECT_EQ(iconPop->IsPlaying(), autoPop);
}

INSTANTIATE_TEST_SUITE_P(AutoPop, CoinUpdaterTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Pops") : std::string("Quiet");
                         });

}  // namespace
