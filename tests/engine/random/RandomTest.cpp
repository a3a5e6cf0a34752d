#include "engine/random/Random.h"

#include <climits>
#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(RandomTest, GeneratorIsTheStandardSixtyFourBitMersenneTwister) {
    // The C++ standard fixes the 10000th output of this generator for its default seed 5489, which is what
    // makes a seed replay the same on every platform.
    engine::Random random(5489);
    std::uint64_t bits = 0;
    for (int i = 0; i < 10000; ++i)
        bits = random.NextBits();
    EXPECT_EQ(bits, 9981545732273789042ull);
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    auto draw = [](engine::Random& random) {
        std::vector<double> values;
        for (int i = 0; i < 200; ++i) {
            values.push_back(random.Range(-50, 50));
            values.push_back(random.Range(-1.0f, 1.0f));
            values.push_back(random.Value());
            values.push_back(random.Chance(0.5f) ? 1 : 0);
        }
        return values;
    };
    engine::Random first(42);
    engine::Random second(42);
    engine::Random other(43);
    const std::vector<double> expected = draw(first);

    EXPECT_EQ(draw(second), expected);
    EXPECT_NE(draw(other), expected);
    other.SetSeed(42);
    EXPECT_EQ(draw(other), expected);
}

TEST(RandomTest, RecordedSequenceNeverChanges) {
    // Saved seeds (daily auctions, replays) depend on these exact values; they were recorded from this
    // implementation and any change to the generator or the range mapping breaks them.
    engine::Random random(2024);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i)
        rolls.push_back(random.Range(0, 100));
    EXPECT_EQ(rolls, (std::vector<int>{74, 69, 81, 14, 12, 77, 16, 5}));
    EXPECT_FLOAT_EQ(random.Value(), 0.23346521f);
}

struct IntRangeCase {
    int min;
    int max;
    int lowest;   // smallest possible result
    int highest;  // largest possible result
};

void PrintTo(const IntRangeCase& range, std::ostream* out) {
    *out << "Range(" << range.min << ", " << range.max << ")";
}

class RandomIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, StaysWithinTheRangeAndReachesBothEnds) {
    const IntRangeCase range = GetParam();
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int value = random.Range(range.min, range.max);
        ASSERT_GE(value, range.lowest);
        ASSERT_LE(value, range.highest);
        seen.insert(value);
    }
    const bool smallSpan = static_cast<std::int64_t>(range.highest) - range.lowest < 100;
    if (smallSpan) {
        // Every value of a small range turns up, so none is excluded or starved.
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()),
                  static_cast<std::int64_t>(range.highest) - range.lowest + 1);
    } else {
        EXPECT_GT(seen.size(), 19000u);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         ::testing::Values(IntRangeCase{0, 10, 0, 9}, IntRangeCase{-3, 3, -3, 2},
                                           IntRangeCase{0, 1, 0, 0}, IntRangeCase{5, 5, 5, 5},
                                           IntRangeCase{-7, -7, -7, -7},
                                           // Reversed bounds mirror the exclusivity: (max, min].
                                           IntRangeCase{5, 2, 3, 5}, IntRangeCase{1, 0, 1, 1},
                                           IntRangeCase{-1, -4, -3, -1},
                                           IntRangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
                                           IntRangeCase{INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX}));

TEST(RandomTest, IntRangeIsEvenlySpread) {
    engine::Random random(11);
    constexpr int kBuckets = 6;
    constexpr int kDraws = 60000;
    std::vector<int> counts(kBuckets, 0);
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<std::size_t>(random.Range(0, kBuckets))];
    for (int count : counts)
        EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets / 20);
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    // The unit draw lands on a grid of 2^24 + 1 points, so each end turns up about once in 2^24 draws.
    engine::Random unit(3);
    engine::Random ranged(3);
    bool sawZero = false;
    bool sawOne = false;
    bool sawMin = false;
    bool sawMax = false;
    for (int i = 0; i < (1 << 27) && !(sawZero && sawOne); ++i) {
        const float value = unit.Value();
        const float inRange = ranged.Range(-1.5f, 2.5f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        ASSERT_GE(inRange, -1.5f);
        ASSERT_LE(inRange, 2.5f);
        sawZero |= value == 0.0f;
        sawOne |= value == 1.0f;
        sawMin |= inRange == -1.5f;
        sawMax |= inRange == 2.5f;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawOne);
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(RandomTest, FloatRangeAcceptsBoundsInEitherOrderAndEqualBounds) {
    engine::Random random(5);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Range(4.0f, -2.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 4.0f);
        ASSERT_EQ(random.Range(0.25f, 0.25f), 0.25f);
    }
}

TEST(RandomTest, ChanceMatchesItsProbability) {
    engine::Random random(9);
    int hits = 0;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_FALSE(random.Chance(0.0f));
        ASSERT_TRUE(random.Chance(1.0f));
        hits += random.Chance(0.25f) ? 1 : 0;
    }
    EXPECT_NEAR(hits, kDraws / 4, kDraws / 100);
}

}  // namespace
