/*
 * Checks the item catalogue, which turns JSON entries into records with meshes, materials, bounds
 * and an icon. The shipped catalogue is tested for sound models and for full coverage of the item
 * types and categories. Smaller texts built around one good lamp test single rules: glowing parts
 * kept apart, materials shared, faulty entries reported and left out. Errors are matched by
 * fragments of their text, so a change of wording in the catalogue shows up here.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/items/ItemCatalogue.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

namespace {

using content::ItemCatalogue;

// Wraps comma-separated entries in the outer object the catalogue expects.
std::string Items(const std::string& entries) {
    return R"({"items": [)" + entries + "]}";
}

// One well-formed item, so a case can show that a bad neighbour does not take it down.
const std::string kGoodLamp =
    R"({"name": "Lamp", "type": "Common", "category": "Electronics", "quality": "Good",
        "parts": [{"shape": "Cylinder", "size": [0.2, 0.04, 0.2], "offset": [0, 0.02, 0]},
                  {"shape": "Sphere", "size": [0.1, 0.1, 0.1], "offset": [0, 0.3, 0], "glow": true}]})";

TEST(ShippedItemCatalogue, LoadsEveryItemWithAModelAndAnIcon) {
    testing_support::TestWorld world;
    const auto catalogue = ItemCatalogue::Load(world.engine().resources());
    EXPECT_TRUE(catalogue->errors().empty()) << catalogue->errors().front();
    ASSERT_GE(catalogue->items().size(), 40u);

    // Sets drop repeats, so their sizes at the end tell how many different types and categories
    // occur.
    std::set<ItemDetails::ItemType> types;
    std::set<ItemDetails::ItemCategory> categories;
    for (const content::CatalogueItem& item : catalogue->items()) {
        SCOPED_TRACE(item.record.name);
        types.insert(item.record.type);
        categories.insert(item.record.category);
        const engine::Mesh* solid = item.model.solid.get();
        ASSERT_NE(solid, nullptr) << "every item has lit parts";
        EXPECT_GT(solid->triangleCount(), 0u);
        // Problem() describes what is wrong with a mesh, and an empty text means it found nothing.
        EXPECT_TRUE(solid->Problem().empty()) << solid->Problem();
        const glm::vec3 size = item.model.bounds.size();
        EXPECT_GT(size.x, 0.0f);
        EXPECT_GT(size.y, 0.0f);
        EXPECT_GT(size.z, 0.0f);
        // Items stand on the floor of a 3 m unit and fit into a load bed.
        EXPECT_NEAR(item.model.bounds.min.y, 0.0f, 0.01f);
        // The larger of width and depth is what counts, so the limit holds however an item is
        // turned.
        EXPECT_LT(glm::max(size.x, size.z), 2.0f);
        ASSERT_NE(item.icon, nullptr);
        // The icon is a texture to be drawn into and not a loaded picture, so its size is fixed
        // before anything has been rendered.
        EXPECT_TRUE(item.icon->isRenderTarget());
        EXPECT_EQ(item.icon->width(), ItemCatalogue::kIconSize);
        EXPECT_EQ(item.icon->height(), ItemCatalogue::kIconSize);
    }
    // Equal counts mean that each type occurs at least once. A new enum value fails here until
    // some shipped item uses it.
    EXPECT_EQ(types.size(), engine::EnumCount<ItemDetails::ItemType>()) << "every price band has items";
    EXPECT_EQ(categories.size(), engine::EnumCount<ItemDetails::ItemCategory>());
}

TEST(ItemCatalogue, GlowingPartsGoToTheirOwnMeshAndMaterial) {
    const auto catalogue = ItemCatalogue::FromText(Items(kGoodLamp));
    ASSERT_EQ(catalogue->items().size(), 1u);
    const content::ItemModel& model = catalogue->items()[0].model;
    ASSERT_NE(model.solid, nullptr);
    ASSERT_NE(model.glow, nullptr);
    // Glow needs a material of its own because it is drawn unlit, a setting the lit parts must not
    // pick up.
    EXPECT_NE(model.materials.solid, model.materials.glow);
    EXPECT_FLOAT_EQ(model.materials.glow->GetFloat("unlit"), 1.0f);
    // The bounds take in both meshes: the cylinder's foot and the bulb's top.
    EXPECT_NEAR(model.bounds.min.y, 0.0f, 1e-5f);
    // The bulb is 0.1 m across and centred at 0.3 m, so its top is at 0.3 + 0.05 = 0.35. The
    // cylinder alone would end at 0.04.
    EXPECT_NEAR(model.bounds.max.y, 0.35f, 1e-5f);
}

// The brick gives no type, category, quality or offset, so this also shows that an entry loads
// without them.
TEST(ItemCatalogue, ItemsShareTheirMaterials) {
    const auto catalogue = ItemCatalogue::FromText(
        Items(kGoodLamp + R"(, {"name": "Brick", "parts": [{"shape": "Box", "size": [0.2, 0.1, 0.1]}]})"));
    ASSERT_EQ(catalogue->items().size(), 2u);
    // Compares identity, not looks: both models must refer to the same material object, while each
    // keeps an icon of its own.
    EXPECT_EQ(catalogue->items()[0].model.materials.solid, catalogue->items()[1].model.materials.solid);
    EXPECT_NE(catalogue->items()[0].icon, catalogue->items()[1].icon);
}

// A faulty entry, the name its test gets and a piece of the error it must cause.
struct BadItemCase {
    const char* what;
    std::string entry;
    std::string expectedFragment;
};

class BadItemEntry : public testing::TestWithParam<BadItemCase> {};

TEST_P(BadItemEntry, IsReportedWithFileAndEntryAndLosesNothingElse) {
    const BadItemCase& bad = GetParam();
    // The lamp goes first as entry 0, which makes the faulty entry number 1 in the message.
    const auto catalogue = ItemCatalogue::FromText(Items(kGoodLamp + ", " + bad.entry), "items/test.json");
    ASSERT_EQ(catalogue->errors().size(), 1u);
    const std::string& error = catalogue->errors()[0];
    EXPECT_NE(error.find("items/test.json: entry 1"), std::string::npos) << error;
    EXPECT_NE(error.find(bad.expectedFragment), std::string::npos) << error;
    // The faulty entry must be dropped whole, not kept with defaults in place of the bad value.
    ASSERT_EQ(catalogue->items().size(), 1u);
    EXPECT_EQ(catalogue->items()[0].record.name, "Lamp");
}

// Fragments hold the path of the faulty field where there is one, so a height of 0 in the first
// part is reported at parts[0].size. Type 9 is a valid number without an enum name, a different
// path from the unknown word "Legendary". The duplicate case depends on the good entry being
// called "Lamp", and the last case is a bare JSON string in place of an object.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadItemEntry,
    testing::Values(
        BadItemCase{"unknown type", R"({"name": "Vase", "type": "Legendary", "parts": [{"shape": "Box"}]})",
                    "\"Vase\": type: unknown name \"Legendary\""},
        BadItemCase{"type number without a name",
                    R"({"name": "Vase", "type": 9, "parts": [{"shape": "Box"}]})", "type: not an item type"},
        BadItemCase{"no parts", R"({"name": "Vase", "parts": []})", "at least one part"},
        BadItemCase{"flat part", R"({"name": "Vase", "parts": [{"shape": "Box", "size": [0.1, 0, 0.1]}]})",
                    "parts[0].size"},
        // Values the physics takes as they are: past these the simulation cannot step the item stably.
        BadItemCase{"heavier than a car", R"({"name": "Vase", "mass": 1e30, "parts": [{"shape": "Box"}]})",
                    "mass: must be 0 to 500 kg"},
        BadItemCase{"part the size of a town",
                    R"({"name": "Vase", "parts": [{"shape": "Box", "size": [1e6, 0.1, 0.1]}]})",
                    "parts[0].size"},
        BadItemCase{"part far from its item",
                    R"({"name": "Vase", "parts": [{"shape": "Box", "offset": [0, -1e9, 0]}]})",
                    "parts[0].offset"},
        BadItemCase{"colour past 1", R"({"name": "Vase", "parts": [{"shape": "Box", "color": [2, 0, 0]}]})",
                    "parts[0].color"},
        BadItemCase{"unknown shape", R"({"name": "Vase", "parts": [{"shape": "Torus"}]})", "parts[0].shape"},
        BadItemCase{"no name", R"({"parts": [{"shape": "Box"}]})", "no name"},
        BadItemCase{"same name twice", R"({"name": "Lamp", "parts": [{"shape": "Box"}]})",
                    "already has this name"},
        BadItemCase{"not an object", R"("Lamp")", "expected an object"}),
    [](const testing::TestParamInfo<BadItemCase>& info) {
        // Test names may hold letters, digits and underscores, so "colour past 1" becomes
        // "colour_past_1". The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(ItemCatalogue, UnreadableTextNamesTheFileAndLoadsNothing) {
    // The list is never closed, so the text fails as JSON before any entry is read.
    const auto broken = ItemCatalogue::FromText(R"({"items": [)", "items/broken.json");
    ASSERT_EQ(broken->errors().size(), 1u);
    // Searching backwards from position 0 can match only at 0, so this tests that the error starts
    // with the file name.
    EXPECT_EQ(broken->errors()[0].rfind("items/broken.json: ", 0), 0u) << broken->errors()[0];
    EXPECT_TRUE(broken->items().empty());

    // Valid JSON this time, but without the list the catalogue needs; the error must name the
    // missing key.
    const auto noList = ItemCatalogue::FromText(R"({"things": []})", "items/other.json");
    ASSERT_EQ(noList->errors().size(), 1u);
    EXPECT_NE(noList->errors()[0].find("\"items\""), std::string::npos) << noList->errors()[0];
}

// Lookup is case-sensitive, and a name that isn't there gives null, not an error.
TEST(ItemCatalogue, FindsItemsByExactName) {
    const auto catalogue = ItemCatalogue::FromText(Items(kGoodLamp));
    ASSERT_NE(catalogue->Find("Lamp"), nullptr);
    EXPECT_EQ(catalogue->Find("lamp"), nullptr);
    EXPECT_EQ(catalogue->Find("Chair"), nullptr);
}

}  // namespace
