/*
 * Checks that CoinText turns whole coin amounts into text with a comma between thousands, and that
 * a minus sign does not upset the grouping.
 */
#include <gtest/gtest.h>

#include "game/common/CoinText.h"

namespace {

TEST(CoinTextTest, WholeCoinsWithTheirThousandsGrouped) {
    struct Case {
        int coins;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{82, "82"}, Case{999, "999"}, Case{1250, "1,250"},
                          Case{-40, "-40"}, Case{-1000, "-1,000"}, Case{1234567, "1,234,567"}}) {
        EXPECT_EQ(CoinText(c.coins), c.text) << c.coins;
    }
}

}  // namespace
