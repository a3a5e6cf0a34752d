/*
 * Pins which tween ids a game reset spares, their order, and that repeated calls return the same
 * list object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/core/gamestate/TweenIds.h"

using VelmoraSDKSlim::TweenIds;

namespace {

TEST(TweenIdsTest, ResetSparesTheSdkIdsThenTheGameIds) {
    EXPECT_THAT(TweenIds::IdsToExcludeFromGameReset(), testing::ElementsAre(-100, -90, 1));
    EXPECT_EQ(&TweenIds::IdsToExcludeFromGameReset(), &TweenIds::IdsToExcludeFromGameReset());
}

}  // namespace
