/*
 * Checks booleans kept as integers in the preference store: the default applies to an absent key,
 * and a stored value is true just when it equals 1.
 */
#include <gtest/gtest.h>

#include "sdk/core/storage/PreferenceBool.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::PreferenceBool;

namespace {

TEST(PreferenceBoolTest, ReadsTrueOnlyForExactlyOne) {
    testing_support::TestWorld world;
    engine::PreferenceStore& prefs = world.engine().prefs();
    EXPECT_TRUE(PreferenceBool::GetBool("absent", true));
    EXPECT_FALSE(PreferenceBool::GetBool("absent", false));

    struct Case {
        int stored;
        bool expected;
    };
    // The default passed below is true, so the false results for 0, 2 and -1 come from the stored
    // value.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        prefs.SetInt("flag", c.stored);
        EXPECT_EQ(PreferenceBool::GetBool("flag", true), c.expected) << "stored " << c.stored;
    }
    // Replaces the integer with text; the present key still keeps the default from applying.
    prefs.SetString("flag", "1");
    EXPECT_FALSE(PreferenceBool::GetBool("flag", true)) << "a string is not a stored boolean";

    PreferenceBool::SetBool("flag", true);
    EXPECT_EQ(prefs.GetInt("flag"), 1);
    PreferenceBool::SetBool("flag", false);
    EXPECT_EQ(prefs.GetInt("flag"), 0);
}

}  // namespace
