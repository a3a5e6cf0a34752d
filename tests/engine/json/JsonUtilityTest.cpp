/*
 * Checks reading JSON text into plain structs and writing them back, using two records whose
 * VisitFields hands each field's name and reference to a visitor. Most tests start from
 * FilledSettings, read some text over it and compare the whole object, so an unexpected change to
 * an unrelated field fails as well. The parameterised tests feed one bad value at a time and
 * demand an exact message along with an untouched object.
 */
#include "engine/json/JsonUtility.h"

#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/reflect/EnumNames.h"

namespace json_test {

// The gap before Blue keeps value and position apart: Blue is 5 but stands third, so a reader that
// took a number for a position would fail.
enum class eShade { Red, Green, Blue = 5 };

// Has a const overload, so writing uses it.
struct MenuSettings {
    // The defaults 3.0 and 2 reappear in expected results below, so changing them means changing
    // those tests.
    float TimeToShowNoThanks = 3.0f;
    int Retries = 2;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("TimeToShowNoThanks", TimeToShowNoThanks);
        visitor("Retries", Retries);
    }
    template <class Visitor>
    void VisitFields(Visitor& visitor) const {
        visitor("TimeToShowNoThanks", TimeToShowNoThanks);
        visitor("Retries", Retries);
    }
    // The defaulted comparison covers every member, so a field added to the struct is compared
    // without further work.
    bool operator==(const MenuSettings&) const = default;
};

// Only the non-const overload, which writing must cope with too.
struct Settings {
    std::string Name = "default";
    bool Enabled = false;
    int Count = 1;
    std::int64_t Big = 0;
    float Scale = 1.0f;
    double Precise = 0.0;
    eShade Shade = eShade::Red;
    MenuSettings Menus;
    std::vector<int> Levels;
    std::vector<MenuSettings> Pages;
    std::map<std::string, float> Prices;
    glm::vec2 Offset{0.0f};
    glm::vec3 Position{0.0f};
    glm::vec4 Tint{1.0f};
    glm::ivec2 Cell{0};

    // The order of these calls is the order of the keys in written text, and the strings are the
    // keys. A member left out here would be neither read nor written, and the round trip test
    // would notice only if FilledSettings gave it a value other than its default.
    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("Name", Name);
        visitor("Enabled", Enabled);
        visitor("Count", Count);
        visitor("Big", Big);
        visitor("Scale", Scale);
        visitor("Precise", Precise);
        visitor("Shade", Shade);
        visitor("Menus", Menus);
        visitor("Levels", Levels);
        visitor("Pages", Pages);
        visitor("Prices", Prices);
        visitor("Offset", Offset);
        visitor("Position", Position);
        visitor("Tint", Tint);
        visitor("Cell", Cell);
    }
    bool operator==(const Settings&) const = default;
};

}  // namespace json_test

// Stands outside the namespaces and so spells out the enum's full name. The order given here is
// also the order in which the error for an unknown name lists the choices.
LOCKUP_ENUM_NAMES(json_test::eShade, Red, Green, Blue);

namespace {

using json_test::eShade;
using json_test::MenuSettings;
using json_test::Settings;

// Pins down which overloads each record offers. Settings must stay without a const one, or the
// tests that write it would no longer cover that path.
static_assert(engine::JsonRecord<Settings> && !engine::JsonConstRecord<Settings>);
static_assert(engine::JsonConstRecord<MenuSettings>);

// Gives every field a value that differs from its default, so a field skipped in reading or
// writing cannot pass unnoticed. Several values are awkward on purpose: quotes that need escaping,
// the lowest 64-bit integer, and 0.1 and 1/3, which binary floating point cannot hold exactly.
Settings FilledSettings() {
    Settings settings;
    settings.Name = "Warehouse \"B\"";
    settings.Enabled = true;
    settings.Count = -42;
    settings.Big = std::numeric_limits<std::int64_t>::min();
    settings.Scale = 0.1f;
    settings.Precise = 1.0 / 3.0;
    settings.Shade = eShade::Blue;
    settings.Menus = {7.5f, 4};
    settings.Levels = {3, 1, 2};
    settings.Pages = {{1.0f, 1}, {2.0f, 2}};
    settings.Prices = {{"small", 9.99f}, {"large", 120.0f}};
    settings.Offset = {0.5f, -0.25f};
    settings.Position = {1.0f, 2.0f, 3.0f};
    settings.Tint = {0.1f, 0.2f, 0.3f, 0.4f};
    settings.Cell = {-3, 8};
    return settings;
}

// Merging goes down into nested records and vectors: Retries becomes 9 while its neighbour stays
// 7.5, and Position goes from (1, 2, 3) to (1, -1, 3). The key Unknown matches no field and is
// ignored without an error.
TEST(JsonUtilityTest, OverwritesOnlyTheFieldsTheTextNames) {
    Settings settings = FilledSettings();
    Settings expected = settings;
    expected.Count = 5;
    expected.Menus.Retries = 9;
    expected.Position.y = -1.0f;

    const engine::JsonResult result = engine::FromJsonOverwrite(
        R"({"Count": 5, "Menus": {"Retries": 9}, "Position": {"y": -1}, "Unknown": [1, 2]})", settings);

    ASSERT_TRUE(result) << result.Error();
    EXPECT_EQ(settings, expected);
}

TEST(JsonUtilityTest, WrittenTextReadsBackToAnEqualObject) {
    const Settings original = FilledSettings();
    for (bool pretty : {false, true}) {
        // Starts from defaults rather than from a copy of the original, so each equal field must
        // have come out of the text.
        Settings copy;
        const engine::JsonResult result = engine::FromJsonOverwrite(engine::ToJson(original, pretty), copy);
        ASSERT_TRUE(result) << result.Error();
        EXPECT_EQ(copy, original);
    }
}

// Compares the complete text, so key order, spacing and number format are all fixed. The float
// 0.1f must appear as 0.1, not as the longer digits of its double value, and whole floats keep a
// decimal point, as in 3.0.
TEST(JsonUtilityTest, WritesFieldsInVisitOrderWithShortFloatsAndEnumNames) {
    Settings settings;
    settings.Scale = 0.1f;
    settings.Shade = eShade::Green;
    settings.Cell = {2, -1};

    EXPECT_EQ(
        engine::ToJson(settings),
        R"({"Name":"default","Enabled":false,"Count":1,"Big":0,"Scale":0.1,"Precise":0.0,"Shade":"Green",)"
        R"("Menus":{"TimeToShowNoThanks":3.0,"Retries":2},"Levels":[],"Pages":[],"Prices":{},)"
        R"("Offset":{"x":0.0,"y":0.0},"Position":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("Tint":{"x":1.0,"y":1.0,"z":1.0,"w":1.0},"Cell":{"x":2,"y":-1}})");
}

// Unlike nested records, containers are replaced and not merged. Levels goes from three elements
// to one, and the small and large prices disappear because the text does not name them.
TEST(JsonUtilityTest, ListsAndMapsTakeExactlyTheGivenElementsFromDefaults) {
    Settings settings = FilledSettings();

    const engine::JsonResult result = engine::FromJsonOverwrite(
        R"({"Levels": [8], "Pages": [{"TimeToShowNoThanks": 0.5}], "Prices": {"tiny": 1}})", settings);

    ASSERT_TRUE(result) << result.Error();
    // The old list was 3, 1, 2, so a reader that only overwrote the first element would leave 8,
    // 1, 2.
    EXPECT_EQ(settings.Levels, std::vector<int>{8});
    // The element starts from its defaults, not from the element that was there before.
    EXPECT_EQ(settings.Pages, (std::vector<MenuSettings>{{0.5f, 2}}));
    EXPECT_EQ(settings.Prices, (std::map<std::string, float>{{"tiny", 1.0f}}));
}

// Covers the input forms that writing does not produce: an enum given as its number, and vectors
// given as arrays in x, y, z, w order.
TEST(JsonUtilityTest, ReadsEnumsByNameOrNumberAndVectorsAsArrays) {
    Settings settings;

    ASSERT_TRUE(engine::FromJsonOverwrite(
        R"({"Shade": 5, "Offset": [1, 2], "Cell": [4, 5], "Tint": [1, 2, 3, 4]})", settings));
    EXPECT_EQ(settings.Shade, eShade::Blue);
    EXPECT_EQ(settings.Offset, glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(settings.Cell, glm::ivec2(4, 5));
    EXPECT_EQ(settings.Tint, glm::vec4(1.0f, 2.0f, 3.0f, 4.0f));

    ASSERT_TRUE(engine::FromJsonOverwrite(R"({"Shade": "Green"})", settings));
    EXPECT_EQ(settings.Shade, eShade::Green);
}

// A number's spelling need not match the field's type as long as the value fits: 3.0 is whole and
// goes into an int, and 2 goes into a float. The second text uses the lowest value of each integer
// type, whose magnitude is one more than the highest positive value.
TEST(JsonUtilityTest, NumbersKeepTheirExactValue) {
    Settings settings;

    // 2^53 + 1 is not a double, so a detour through double would change it.
    ASSERT_TRUE(
        engine::FromJsonOverwrite(R"({"Big": 9007199254740993, "Count": 3.0, "Scale": 2})", settings));
    EXPECT_EQ(settings.Big, 9007199254740993);
    EXPECT_EQ(settings.Count, 3);
    EXPECT_EQ(settings.Scale, 2.0f);

    ASSERT_TRUE(
        engine::FromJsonOverwrite(R"({"Big": -9223372036854775808, "Count": -2147483648})", settings));
    EXPECT_EQ(settings.Big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(settings.Count, std::numeric_limits<int>::min());
}

TEST(JsonUtilityTest, ReadsIntoTheJsonValueOverload) {
    MenuSettings menus;
    // The nested braces build an object with one key, because the library takes a list of pairs
    // that each begin with a string as an object.
    const nlohmann::json json = {{"Retries", 6}};

    ASSERT_TRUE(engine::FromJsonOverwrite(json, menus));
    EXPECT_EQ(menus, (MenuSettings{3.0f, 6}));
}

struct BadFieldCase {
    const char* text;
    // The complete expected message. It opens with the path to the bad value, where list positions
    // count from 0, so the second page is Pages[1]. When the root itself has the wrong type there
    // is no path, and the message begins with the expectation.
    const char* error;
};

// GoogleTest finds this by argument type and prints the JSON text for a failing case instead of
// the struct's raw bytes.
void PrintTo(const BadFieldCase& badField, std::ostream* out) {
    *out << badField.text;
}

class JsonUtilityErrorTest : public ::testing::TestWithParam<BadFieldCase> {};

// Reading is all or nothing: fields that were read successfully before the bad one must not show
// in the object afterwards.
TEST_P(JsonUtilityErrorTest, NamesTheFieldAndLeavesTheObjectAsItWas) {
    Settings settings = FilledSettings();
    const Settings before = settings;

    const engine::JsonResult result = engine::FromJsonOverwrite(GetParam().text, settings);

    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.Error(), GetParam().error);
    EXPECT_EQ(settings, before);
}

// Each text also changes Name, which is read first, so a partial write would show.
INSTANTIATE_TEST_SUITE_P(
    BadFields, JsonUtilityErrorTest,
    ::testing::Values(
        BadFieldCase{R"({"Name": "x", "Menus": {"TimeToShowNoThanks": "soon"}})",
                     "Menus.TimeToShowNoThanks: expected a number, got a string"},
        BadFieldCase{R"({"Name": "x", "Count": 2.5})", "Count: expected an integer, got 2.5"},
        BadFieldCase{R"({"Name": "x", "Count": 3000000000})",
                     "Count: 3000000000 is out of range (-2147483648 to 2147483647)"},
        BadFieldCase{R"({"Name": "x", "Count": -2147483649})",
                     "Count: -2147483649 is out of range (-2147483648 to 2147483647)"},
        BadFieldCase{
            R"({"Name": "x", "Big": 9223372036854775808})",
            "Big: 9223372036854775808 is out of range (-9223372036854775808 to 9223372036854775807)"},
        BadFieldCase{R"({"Name": "x", "Enabled": 1})", "Enabled: expected true or false, got a number"},
        BadFieldCase{R"({"Name": "x", "Scale": 1e39})", "Scale: 1e+39 is out of range for a float"},
        BadFieldCase{R"({"Name": "x", "Shade": "Purple"})",
                     R"(Shade: unknown name "Purple", expected one of Red, Green, Blue)"},
        BadFieldCase{R"({"Name": "x", "Shade": [0]})", "Shade: expected a name or an integer, got an array"},
        BadFieldCase{R"({"Name": "x", "Pages": [{}, {"Retries": "x"}]})",
                     "Pages[1].Retries: expected an integer, got a string"},
        BadFieldCase{R"({"Name": "x", "Levels": {}})", "Levels: expected an array, got an object"},
        BadFieldCase{R"({"Name": "x", "Prices": {"small": true}})",
                     "Prices.small: expected a number, got a boolean"},
        BadFieldCase{R"({"Name": "x", "Offset": [1]})", "Offset: expected 2 components, got 1"},
        BadFieldCase{R"({"Name": "x", "Cell": {"x": 0.5}})", "Cell.x: expected an integer, got 0.5"},
        BadFieldCase{R"({"Name": "x", "Position": "up"})",
                     "Position: expected an object or an array, got a string"},
        BadFieldCase{R"({"Name": "x", "Menus": null})", "Menus: expected an object, got null"},
        BadFieldCase{R"([{"Name": "x"}])", "expected an object, got an array"}));

TEST(JsonUtilityTest, ParseErrorGivesThePositionAndLeavesTheObjectAsItWas) {
    Settings settings = FilledSettings();
    const Settings before = settings;

    // The second line starts with a space, so the key fills columns 2 to 8, the colon is in column
    // 9 and the unexpected brace in column 11.
    const engine::JsonResult result = engine::FromJsonOverwrite("{\"Name\": \"x\",\n \"Count\": }", settings);

    EXPECT_FALSE(result.Succeeded());
    // Only the start is compared, which leaves the wording after the position free.
    EXPECT_THAT(result.Error(), ::testing::StartsWith("parse error at line 2, column 11"));
    EXPECT_EQ(settings, before);
}

}  // namespace
