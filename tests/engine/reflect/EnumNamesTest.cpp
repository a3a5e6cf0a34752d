/*
 * Checks a table that maps enum values to names and back, built in two ways: a hand-written
 * specialization for one enum and a macro for the other. The static assertions stop the build when
 * a lookup gives a wrong answer or cannot run in a constant expression, and the tests repeat the
 * lookups at run time with unlisted values, near-miss names and the listed order. The tables stand
 * ahead of the lookups because a template specialization has to be declared before its first use
 * would instantiate it.
 */
#include "engine/reflect/EnumNames.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace reflect_test {

enum class eGameState { Idle, Bidding, Sold };
// The gaps matter: Huge is the third entry but has the value 9, so a lookup that used the value as
// an index would fail.
enum class eCrateSize { Small = 1, Large = 4, Huge = 9 };

}  // namespace reflect_test

template <>
struct engine::EnumNames<reflect_test::eGameState> {
    static constexpr std::array entries = {
        std::pair{reflect_test::eGameState::Idle, std::string_view{"Idle"}},
        std::pair{reflect_test::eGameState::Bidding, std::string_view{"Bidding"}},
        std::pair{reflect_test::eGameState::Sold, std::string_view{"Sold"}}};
};

// Spaces and line breaks in the list must not end up in the names.
// clang-format off
LOCKUP_ENUM_NAMES(reflect_test::eCrateSize,  Small,
                  Large,	Huge );
// clang-format on

namespace {

using reflect_test::eCrateSize;
using reflect_test::eGameState;

// Both forms are usable at compile time, which is what lets names serve as constants.
static_assert(engine::EnumName(eGameState::Bidding) == "Bidding");
static_assert(engine::EnumFromName<eCrateSize>("Huge") == eCrateSize::Huge);
static_assert(engine::EnumCount<eCrateSize>() == 3);
// A type without a table fails the concept instead of breaking the build.
static_assert(!engine::NamedEnum<int>);

TEST(EnumNamesTest, NamesAndValuesMapBothWays) {
    EXPECT_EQ(engine::EnumName(eGameState::Idle), "Idle");
    EXPECT_EQ(engine::EnumName(eGameState::Sold), "Sold");
    EXPECT_EQ(engine::EnumName(eCrateSize::Small), "Small");
    EXPECT_EQ(engine::EnumName(eCrateSize::Large), "Large");
    EXPECT_EQ(engine::EnumName(eCrateSize::Huge), "Huge");
    for (eCrateSize size : engine::EnumValues<eCrateSize>()) {
        EXPECT_EQ(engine::EnumFromName<eCrateSize>(engine::EnumName(size)), size);
    }
}

TEST(EnumNamesTest, ValueWithoutANameHasAnEmptyName) {
    // 2 falls between Small = 1 and Large = 4. Both casts are well defined, since a scoped enum is
    // stored as int unless told otherwise.
    EXPECT_EQ(engine::EnumName(static_cast<eCrateSize>(2)), "");
    EXPECT_EQ(engine::EnumName(static_cast<eGameState>(-1)), "");
}

struct NameLookupCase {
    std::string_view name;
    std::optional<eCrateSize> expected;
};

class EnumFromNameTest : public ::testing::TestWithParam<NameLookupCase> {};

TEST_P(EnumFromNameTest, MatchesExactNamesOnly) {
    EXPECT_EQ(engine::EnumFromName<eCrateSize>(GetParam().name), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, EnumFromNameTest,
    ::testing::Values(NameLookupCase{"Large", eCrateSize::Large}, NameLookupCase{"large", std::nullopt},
                      NameLookupCase{"LARGE", std::nullopt}, NameLookupCase{" Large", std::nullopt},
                      NameLookupCase{"Larg", std::nullopt}, NameLookupCase{"", std::nullopt}));

TEST(EnumNamesTest, ValuesComeInListedOrder) {
    constexpr auto sizes = engine::EnumValues<eCrateSize>();
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(sizes, (std::array{eCrateSize::Small, eCrateSize::Large, eCrateSize::Huge}));
    EXPECT_EQ(engine::EnumValues<eGameState>(),
              (std::array{eGameState::Idle, eGameState::Bidding, eGameState::Sold}));
    EXPECT_EQ(engine::EnumCount<eGameState>(), 3u);
}

}  // namespace
