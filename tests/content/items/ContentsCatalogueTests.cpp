/*
 * Checks the catalogue that reads storage unit contents from JSON, first on small texts written
 * here and then on the shipped data. The text tests place cubes and planks of known size, so
 * whether items fit, overlap or leave the floor can be worked out by hand. A faulty entry must
 * give one error that names its place, while its good neighbour survives. The shipped records are
 * instantiated through the engine's resources and compared with the objects that come out.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/items/ContentsCatalogue.h"
#include "content/items/ItemCatalogue.h"
#include "content/items/ItemContent.h"
#include "content/items/ItemObject.h"
#include "engine/core/GameObject.h"
#include "game/storage/Collectable.h"
#include "game/storage/StorageItemPack.h"
#include "tests/support/TestWorld.h"

namespace {

using content::ContentsCatalogue;

// Two small items: a 0.2 m cube and a 1 m long plank.
const char* kItems = R"({"items": [
    {"name": "Cube", "parts": [{"shape": "Box", "size": [0.2, 0.2, 0.2], "offset": [0, 0.1, 0]}]},
    {"name": "Plank", "parts": [{"shape": "Box", "size": [1.0, 0.05, 0.2], "offset": [0, 0.025, 0]}]}]})";

// Six cubes in a row across the unit, 0.4 m apart.
std::string SixCubes(const std::string& name) {
    // The cubes stand at x = -1.0, -0.6, -0.2, 0.2, 0.6 and 1.0, all at depth 1.0. Being 0.2 m
    // wide, they leave gaps of 0.2 m.
    std::string items;
    for (int i = 0; i < 6; ++i) {
        if (i > 0) items += ", ";
        items += R"({"item": "Cube", "position": [)" + std::to_string(-1.0 + 0.4 * i) + ", 1.0]}";
    }
    // The item list and the entry stay open on purpose, so a caller can append more items. Every
    // use has to add the closing "]}" itself.
    return R"({"name": ")" + name + R"(", "items": [)" + items;
}

std::string Contents(const std::string& entries) {
    return R"({"contents": [)" + entries + "]}";
}

class ContentsCatalogueTest : public testing::Test {
protected:
    std::shared_ptr<content::ItemCatalogue> items = content::ItemCatalogue::FromText(kItems);
};

TEST_F(ContentsCatalogueTest, KeepsGoodContentsInOrder) {
    // The "]}, " closes entry A and separates it from B, and the last "]}" closes B.
    const auto catalogue =
        ContentsCatalogue::FromText(Contents(SixCubes("A") + "]}, " + SixCubes("B") + "]}"), *items);
    EXPECT_TRUE(catalogue->errors().empty());
    ASSERT_EQ(catalogue->contents().size(), 2u);
    EXPECT_EQ(catalogue->contents()[0].name, "A");
    EXPECT_EQ(catalogue->contents()[1].items.size(), 6u);
    EXPECT_EQ(content::ContentsTemplatePath("A"), "Contents/A");
}

// One way to spoil an entry that is otherwise valid. The text in what becomes the test's name.
struct BadContentsCase {
    const char* what;
    // Completes the items of SixCubes("Bad"); "" leaves the six.
    std::string moreItems;
    // Has to occur somewhere in the error, after or beside the file and entry that the test checks
    // separately.
    std::string expectedFragment;
};

// Takes the parameter interface and not TestWithParam, which would bring in a second testing::Test
// base beside the one from ContentsCatalogueTest.
class BadContents : public ContentsCatalogueTest, public testing::WithParamInterface<BadContentsCase> {};

TEST_P(BadContents, IsReportedWithFileAndEntryAndLosesNothingElse) {
    const BadContentsCase& bad = GetParam();
    const std::string entry = SixCubes("Bad") + bad.moreItems + "]}";
    // The good entry comes first, so the bad one is entry 1 counting from 0, the number the error
    // must show.
    const auto catalogue = ContentsCatalogue::FromText(Contents(SixCubes("Good") + "]}, " + entry), *items,
                                                       "auctions/test.json");
    // Exactly one error: a single fault must not set off follow-up messages.
    ASSERT_EQ(catalogue->errors().size(), 1u);
    const std::string& error = catalogue->errors()[0];
    EXPECT_NE(error.find("auctions/test.json: entry 1 \"Bad\""), std::string::npos) << error;
    EXPECT_NE(error.find(bad.expectedFragment), std::string::npos) << error;
    ASSERT_EQ(catalogue->contents().size(), 1u);
    EXPECT_EQ(catalogue->contents()[0].name, "Good");
}

// Returns cubes with a leading comma, ready to follow SixCubes. They stand at depth -1.0, 2 m from
// the first row, so the two rows can't overlap.
std::string MoreCubes(int count) {
    std::string items;
    for (int i = 0; i < count; ++i)
        items += R"(, {"item": "Cube", "position": [)" + std::to_string(-1.0 + 0.4 * i) + ", -1.0]}";
    return items;
}

// The six cubes take indices 0 to 5, so the first added item is items[6]. The count case adds 7
// for 13 in total. The overlapping cube is 0.1 m from items[0] in x and 0.05 m in depth, both
// under the 0.2 m width, yet 0.3 m from items[1], so a single pair collides. The turned plank at
// -1.1 reaches to -1.6.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContents,
    testing::Values(BadContentsCase{"thirteen items", MoreCubes(7), "holds 13 items, a unit holds 6 to 12"},
                    BadContentsCase{"unknown item", R"(, {"item": "Piano", "position": [0, 0]})",
                                    "items[6] \"Piano\": no such item"},
                    BadContentsCase{"overlapping", R"(, {"item": "Cube", "position": [-0.9, 1.05]})",
                                    "items[6] \"Cube\": overlaps items[0] \"Cube\""},
                    // The plank turned across the unit's depth reaches 0.5 m either side of its middle.
                    BadContentsCase{"off the floor",
                                    R"(, {"item": "Plank", "position": [0, -1.1], "yaw": 90})",
                                    "items[6] \"Plank\": stands off the unit's floor"},
                    BadContentsCase{"wrong field type", R"(, {"item": "Cube", "position": "middle"})",
                                    "items[6].position"}),
    [](const testing::TestParamInfo<BadContentsCase>& info) {
        // GoogleTest allows no spaces in test names, so "thirteen items" runs as "thirteen_items".
        // Two cases with the same text would clash.
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(ContentsCatalogueTest, TooFewItemsIsRefused) {
    // Five cubes 0.5 m apart neither touch nor come near the edge, so the count is the one thing
    // to refuse.
    const std::string five =
        R"({"name": "Five", "items": [)"
        R"({"item": "Cube", "position": [-1, 0]}, {"item": "Cube", "position": [-0.5, 0]},)"
        R"({"item": "Cube", "position": [0, 0]}, {"item": "Cube", "position": [0.5, 0]},)"
        R"({"item": "Cube", "position": [1, 0]}]})";
    const auto catalogue = ContentsCatalogue::FromText(Contents(five), *items);
    ASSERT_EQ(catalogue->errors().size(), 1u);
    EXPECT_NE(catalogue->errors()[0].find("holds 5 items"), std::string::npos) << catalogue->errors()[0];
    EXPECT_TRUE(catalogue->contents().empty());
}

TEST_F(ContentsCatalogueTest, ATurnedItemTakesItsTurnedFootprint) {
    // Along X the 1 m plank would stick out of the unit's side; turned a quarter it stands 0.2 m wide.
    const std::string turned =
        SixCubes("Turned") + R"(, {"item": "Plank", "position": [1.2, 0.0], "yaw": 90}]})";
    const auto fits = ContentsCatalogue::FromText(Contents(turned), *items);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(fits->errors().empty()) << fits->errors().front();
    // Unturned, the plank covers x from 0.7 to 1.7. At depth 0 it stays clear of the cubes, which
    // begin at 0.9, so the one error can't come from an overlap.
    const std::string lying = SixCubes("Lying") + R"(, {"item": "Plank", "position": [1.2, 0.0]}]})";
    const auto sticksOut = ContentsCatalogue::FromText(Contents(lying), *items);
    EXPECT_EQ(sticksOut->errors().size(), 1u);
}

TEST(ShippedContents, EveryTemplateInstantiatesWithItsItemsOnTheFloor) {
    testing_support::TestWorld world;
    const content::ItemContent& registered = content::RegisterItemContent(world.engine());
    EXPECT_TRUE(registered.contents->errors().empty()) << registered.contents->errors().front();
    ASSERT_GE(registered.contents->contents().size(), 8u);

    for (const content::ContentsRecord& record : registered.contents->contents()) {
        SCOPED_TRACE(record.name);
        EXPECT_GE(record.items.size(), ContentsCatalogue::kMinItems);
        EXPECT_LE(record.items.size(), ContentsCatalogue::kMaxItems);
        engine::GameObject* root =
            world.engine().resources().Instantiate(content::ContentsTemplatePath(record.name), world.scene());
        ASSERT_NE(root, nullptr);
        const auto* pack = root->GetComponent<StorageItemPack>();
        ASSERT_NE(pack, nullptr);
        // The counts must match before the loop below uses one index for both lists.
        ASSERT_EQ(pack->collectable.size(), record.items.size());
        for (std::size_t i = 0; i < record.items.size(); ++i) {
            const Collectable* item = pack->collectable[i].Get();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->itemDetails.itemName, record.items[i].item) << "listed in the record's order";
            EXPECT_EQ(item->gameObject().layer(), content::kItemLayer);
            EXPECT_EQ(item->transform().parent(), &root->transform());
            const glm::vec3 at = item->transform().localPosition();
            EXPECT_NEAR(at.x, record.items[i].position.x, 1e-5f);
            // Positions in a record are two-dimensional: their y is the depth on the floor and
            // becomes z in the world.
            EXPECT_NEAR(at.z, record.items[i].position.y, 1e-5f);
            // The item's origin must lie at half its height above the floor: a cube 0.2 m high
            // would sit at y = 0.1.
            const float halfHeight = registered.items->Find(record.items[i].item)->model.bounds.extents().y;
            EXPECT_NEAR(at.y, halfHeight, 0.01f) << "stands on the floor";
        }
    }
}

// Items have to be available singly under the item prefix plus their name, and not just as part of
// a unit's contents.
TEST(ShippedContents, EveryItemIsAlsoATemplateOfItsOwn) {
    testing_support::TestWorld world;
    const content::ItemContent& registered = content::RegisterItemContent(world.engine());
    for (const content::CatalogueItem& item : registered.items->items()) {
        engine::GameObject* object = world.engine().resources().Instantiate(
            std::string(content::kItemTemplatePrefix) + item.record.name, world.scene());
        ASSERT_NE(object, nullptr) << item.record.name;
        EXPECT_NE(object->GetComponent<Collectable>(), nullptr);
    }
}

}  // namespace
