/*
 * Checks how a block of game data is filled from the game's configuration and then changed by a
 * JSON text. ShopTuning stands for such a block: its field visitor supplies the names and members
 * that the base class reads and writes. Most tests compare the block's whole JSON form before and
 * after a text, so a change to an unrelated field is noticed as well as a missing one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sdk/remote/GameDataRemoteSettingsBase.h"
#include "tests/support/TestWorld.h"

namespace {

// A small block of game data: the game's configuration gives every field, a remote text overwrites some.
struct ShopTuning : VelmoraSDKSlim::GameDataRemoteSettings<ShopTuning> {
    int MaxBids = 0;
    float PriceFactor = 0.0f;
    std::string Greeting;
    bool SalesOpen = false;
    std::vector<int> Tiers;
    int loads = 0;  // not a field: how often the game's configuration was read

    void LoadFromGameConfiguration() override {
        ++loads;
        MaxBids = 3;
        PriceFactor = 1.5f;
        Greeting = "Welcome";
        SalesOpen = true;
        Tiers = {1, 2, 3};
    }

    // The names given here are the JSON keys, and a member not visited is neither written out nor
    // read in. That is why loads does not appear in the expected JSON.
    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("MaxBids", MaxBids);
        visitor("PriceFactor", PriceFactor);
        visitor("Greeting", Greeting);
        visitor("SalesOpen", SalesOpen);
        visitor("Tiers", Tiers);
    }
};

// Gives a block holding the configuration's values with no text applied, the common starting point
// for the tests that follow.
ShopTuning Configured() {
    ShopTuning tuning;
    tuning.Init(std::nullopt, [] {});
    return tuning;
}

// Parsing the text makes the comparison one of values, so spacing and key order do not matter.
nlohmann::json Fields(const ShopTuning& tuning) {
    return nlohmann::json::parse(tuning.SettingsJsonParsedNonPretty());
}

TEST(GameDataRemoteSettingsTest, InitStartsFromTheGameConfigurationAndAppliesTheTextOverIt) {
    ShopTuning plain;
    plain.Init(std::nullopt, [] {});
    EXPECT_EQ(plain.loads, 1);
    // 1.5 has an exact float form, so the member compares equal to the double in the expected
    // JSON. A value such as 0.1 would not.
    EXPECT_EQ(Fields(plain), nlohmann::json({{"MaxBids", 3},
                                             {"PriceFactor", 1.5},
                                             {"Greeting", "Welcome"},
                                             {"SalesOpen", true},
                                             {"Tiers", {1, 2, 3}}}));

    ShopTuning remote;
    remote.MaxBids = 99;  // whatever the block held before is replaced by the configuration
    remote.Init(R"({"Greeting": "Hi"})", [] {});
    EXPECT_EQ(remote.loads, 1);
    EXPECT_EQ(remote.MaxBids, 3);
    EXPECT_EQ(remote.Greeting, "Hi");
}

TEST(GameDataRemoteSettingsTest, ATextNamingOneFieldChangesOnlyThatField) {
    struct Case {
        const char* text;
        const char* field;
        nlohmann::json value;
    };
    for (const Case& c :
         {Case{R"({"MaxBids": 7})", "MaxBids", 7}, Case{R"({"PriceFactor": 0.25})", "PriceFactor", 0.25},
          Case{R"({"Greeting": ""})", "Greeting", ""}, Case{R"({"SalesOpen": false})", "SalesOpen", false},
          Case{R"({"Tiers": [9]})", "Tiers", {9}}, Case{R"({"Unknown": 1, "MaxBids": 4})", "MaxBids", 4}}) {
        ShopTuning tuning = Configured();
        nlohmann::json expected = Fields(tuning);
        // Only the named field is replaced in the expected copy. In the last case the unknown key
        // is skipped, while MaxBids beside it still becomes 4.
        expected[c.field] = c.value;
        tuning.SetJson(c.text);
        EXPECT_EQ(Fields(tuning), expected) << c.text;
    }
}

TEST(GameDataRemoteSettingsTest, ATextThatCannotBeReadChangesNothingAndIsLogged) {
    // The world is needed for its log, where the warnings are counted.
    testing_support::TestWorld world;
    for (const char* text :
         {"", "{\"MaxBids\": 7", "not json", "[1, 2]", "\"MaxBids\"", R"({"MaxBids": "seven"})",
          R"({"MaxBids": 2.5})", R"({"Greeting": "Hi", "SalesOpen": "yes"})", R"({"Tiers": [1, "x"]})"}) {
        // A new block for each text keeps one case from affecting the next. In the case with a
        // good Greeting and a bad SalesOpen, even the good field must stay as it was, so a text is
        // applied whole or not at all.
        ShopTuning tuning = Configured();
        const std::string before = tuning.SettingsJsonParsedNonPretty();
        const std::size_t logged = world.logs().Lines().size();
        tuning.SetJson(text);
        EXPECT_EQ(tuning.SettingsJsonParsedNonPretty(), before) << text;
        // Exactly one new line is required, which makes the last line the one this text caused.
        // The check stops the test if it fails, so an older line is not examined by mistake.
        ASSERT_EQ(world.logs().Lines().size(), logged + 1) << text;
        EXPECT_EQ(world.logs().Lines().back().level, engine::LogLevel::Warning);
        EXPECT_NE(world.logs().Lines().back().text.find("ShopTuning kept their values"), std::string::npos)
            << world.logs().Lines().back().text;
    }
}

TEST(GameDataRemoteSettingsTest, ThePrettyAndCompactFormsCarryTheSameFieldsAndThePrettyOneWritesBack) {
    ShopTuning source = Configured();
    // In the raw string the backslash and n reach the parser as a JSON escape, so Greeting holds a
    // real line break. It is escaped again on output, which is why the compact form has no line
    // break.
    source.SetJson(R"({"MaxBids": 12, "Greeting": "Line\none", "Tiers": []})");
    const std::string pretty = source.SettingsJsonParsedPretty();
    const std::string compact = source.SettingsJsonParsedNonPretty();
    EXPECT_NE(pretty.find("\n    \"MaxBids\": 12"), std::string::npos) << pretty;
    EXPECT_EQ(compact.find('\n'), std::string::npos) << compact;
    EXPECT_EQ(nlohmann::json::parse(pretty), nlohmann::json::parse(compact));

    // The copy starts from the configuration, with MaxBids 3 and three tiers, so the matching text
    // shows that 12 and the emptied list were really written over them.
    ShopTuning copy = Configured();
    copy.SetSettingsJsonParsedPretty(pretty);
    EXPECT_EQ(copy.SettingsJsonParsedNonPretty(), compact);
    EXPECT_EQ(copy.Greeting, "Line\none");
}

}  // namespace
