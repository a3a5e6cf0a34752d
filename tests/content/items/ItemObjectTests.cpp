/*
 * Builds item objects from the game's own catalogue in a test world and checks what comes out:
 * components and item details, collider and rest state, price range, and size while carried. Each
 * test looks up catalogue entries, hands them to content::BuildItemObject and reads the components
 * of the object it returns. Expected names and numbers mostly come from the same entry, so a
 * changed model or record moves both sides of the comparison together. Changes made through
 * ObjectStatus or PlayerManager are followed by world steps, since the checks read what the
 * running game makes of them.
 */
#include <algorithm>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "content/items/CarriedItemLook.h"
#include "content/items/ItemCatalogue.h"
#include "content/items/ItemObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/common/PlayerManager.h"
#include "game/storage/Collectable.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/interaction/InteractableObject.h"
#include "tests/support/TestWorld.h"

namespace {

class ItemObjectTest : public testing::Test {
protected:
    // Must stay declared before catalogue: members are built in declaration order, and the
    // catalogue loads from this world's resources.
    testing_support::TestWorld world;
    std::shared_ptr<content::ItemCatalogue> catalogue =
        content::ItemCatalogue::Load(world.engine().resources());

    // Returns a reference, so it cannot use ASSERT. An unknown name records a failure and falls
    // back to the first entry, which lets the test run on without a null; the fallback needs a
    // catalogue with at least one entry.
    const content::CatalogueItem& Item(std::string_view name) {
        const content::CatalogueItem* item = catalogue->Find(name);
        EXPECT_NE(item, nullptr) << name;
        return item != nullptr ? *item : catalogue->items().front();
    }
};

TEST_F(ItemObjectTest, CarriesEverythingTheInteractionAndTheShopNeed) {
    const content::CatalogueItem& lamp = Item("Desk Lamp");
    engine::GameObject& object = content::BuildItemObject(world.scene(), lamp);
    world.Step();

    EXPECT_EQ(object.name(), "Desk Lamp");
    EXPECT_EQ(object.layer(), content::kItemLayer);
    for (const engine::Transform* child : object.transform().Children())
        EXPECT_EQ(child->gameObject().layer(), content::kItemLayer);
    EXPECT_FALSE(object.GetComponentsInChildren<engine::MeshRenderer>().empty());

    const auto* collectable = object.GetComponent<Collectable>();
    ASSERT_NE(collectable, nullptr);
    const ItemDetails& details = collectable->itemDetails;
    EXPECT_EQ(details.itemName, "Desk Lamp");
    EXPECT_EQ(details.itemType, lamp.record.type);
    EXPECT_EQ(details.itemCategory, lamp.record.category);
    EXPECT_EQ(details.itemQuality, lamp.record.quality);
    EXPECT_EQ(details.instantSell, lamp.record.instantSell);
    EXPECT_EQ(details.icon, lamp.icon) << "the shop shows the icon the studio draws";

    const auto* interactable = object.GetComponent<InteractableObject>();
    ASSERT_NE(interactable, nullptr);
    EXPECT_EQ(interactable->toolType, ToolType::Hand);
    EXPECT_EQ(interactable->preInteractReceiver.Get(), &object);
    EXPECT_EQ(interactable->receiver.Get(), nullptr) << "the tap goes to the item's own Collectable";
    EXPECT_EQ(interactable->statement, "Desk Lamp");

    const auto* outline = object.GetComponent<engine::Outline>();
    ASSERT_NE(outline, nullptr);
    // Compares addresses: the interactable has to hold the outline of this very object, or
    // targeting it would light up something else.
    EXPECT_EQ(interactable->ouline.Get(), outline);
    EXPECT_FALSE(outline->enabled()) << "shown only while the item is targeted";
}

TEST_F(ItemObjectTest, StartsAtRestWithAColliderAroundTheModel) {
    const content::CatalogueItem& chair = Item("Wooden Chair");
    engine::GameObject& object = content::BuildItemObject(world.scene(), chair);
    world.Step();

    const auto* body = object.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // A kinematic body and a disabled collider are the state before ObjectStatus(true), the call
    // the floor test below makes to let an item drop.
    EXPECT_TRUE(body->isKinematic());
    const auto* collider = object.GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->enabled());
    const glm::vec3 size = chair.model.bounds.size();
    EXPECT_NEAR(collider->size().x, size.x, 1e-5f);
    EXPECT_NEAR(collider->size().y, size.y, 1e-5f);
    EXPECT_NEAR(collider->size().z, size.z, 1e-5f);
    // The collider sits on the object's origin, so the model must be centred there.
    const auto renderers = object.GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    // The union starts from a real renderer's box, so it covers nothing but what is drawn. The
    // check above guards front(), which is undefined on an empty list.
    engine::Bounds drawn = renderers.front()->worldBounds();
    for (const engine::MeshRenderer* renderer : renderers)
        drawn.Encapsulate(renderer->worldBounds());
    const glm::vec3 offCentre = drawn.center() - object.transform().position();
    EXPECT_LT(glm::length(offCentre), 1e-4f);
}

TEST_F(ItemObjectTest, ActivatedItemFallsAndRestsOnTheFloorOnItsCollider) {
    engine::GameObject& floor = world.Create("Floor");
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0 and heights can be read
    // straight off the item's position.
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize({10.0f, 1.0f, 10.0f});

    const content::CatalogueItem& toolbox = Item("Red Toolbox");
    engine::GameObject& object = content::BuildItemObject(world.scene(), toolbox);
    object.transform().SetPosition({0.0f, 1.0f, 0.0f});
    world.Step();
    // Until this call the item hangs where it was placed, 1 above the floor; the two seconds after
    // it give it time to fall and settle.
    object.GetComponent<Collectable>()->ObjectStatus(true);
    world.StepSeconds(2.0);

    // The origin is the model's centre, so an item resting upright on y = 0 has its origin at half
    // its height: a model 0.4 high would end at 0.2. The tolerance leaves room for contact
    // settling.
    EXPECT_NEAR(object.transform().position().y, toolbox.model.bounds.extents().y, 0.03f);
}

TEST_F(ItemObjectTest, EveryItemIsPricedWithinTheBandOfItsType) {
    // Both ends belong to the band: Junk may cost 5 or 24, but not 4 or 25. A catalogue item of a
    // type without a row here makes at() throw, which fails the test, so a new type needs its band
    // added.
    const std::map<ItemDetails::ItemType, std::pair<int, int>> bands = {
        {ItemDetails::ItemType::Junk, {5, 24}},       {ItemDetails::ItemType::Common, {10, 49}},
        {ItemDetails::ItemType::Uncommon, {50, 149}}, {ItemDetails::ItemType::Rare, {150, 399}},
        {ItemDetails::ItemType::Epic, {400, 599}},
    };
    auto& pack = world.Create("Pack").AddComponent<StorageItemPack>();
    for (const content::CatalogueItem& item : catalogue->items()) {
        SCOPED_TRACE(item.record.name);
        auto& collectable = *content::BuildItemObject(world.scene(), item).GetComponent<Collectable>();
        const auto [lowest, highest] = bands.at(item.record.type);
        // One price could land in the band by luck, so each item is priced twenty times over.
        for (int draw = 0; draw < 20; ++draw) {
            pack.SetPrice(collectable);
            EXPECT_GE(collectable.itemDetails.itemPrice, lowest);
            EXPECT_LE(collectable.itemDetails.itemPrice, highest);
        }
    }
}

// A chair carried before the eyes is drawn the size of a thing in the hand, and full size again once let go;
// its collider never changes, so where it lands does not either.
TEST_F(ItemObjectTest, ACarriedItemIsDrawnHandSizedAndFullSizeOnceLetGo) {
    const content::CatalogueItem& chair = Item("Wooden Chair");
    const glm::vec3 size = chair.model.bounds.size();
    // The test means something only if the chair's longest side is above the held size; otherwise
    // there would be nothing to shrink.
    ASSERT_GT(std::max({size.x, size.y, size.z}), content::CarriedItemLook::kHeldSize) << "a big item";
    engine::GameObject& object = content::BuildItemObject(world.scene(), chair);
    world.Step();
    engine::Transform& model = *object.transform().Find("Model");
    // The model's offset under the item's origin. It has to shrink with the model, or the carried
    // item would drift off centre.
    const glm::vec3 rest = model.localPosition();
    const glm::vec3 colliderSize = object.GetComponent<engine::BoxCollider>()->size();

    // Setting the holder is all it takes to count as carried here; the size follows on the next
    // step, not at the assignment.
    PlayerManager::Instance().objectHolder = &object.transform();
    world.Step();
    const float scale = model.localScale().x;
    // The longest side decides the scale. If it were twice kHeldSize, the scale would be 0.5 and
    // the model's offset would be halved as well.
    EXPECT_NEAR(std::max({size.x, size.y, size.z}) * scale, content::CarriedItemLook::kHeldSize, 1e-4f);
    EXPECT_EQ(model.localPosition(), rest * scale) << "shrunk about the item's centre";
    EXPECT_EQ(object.GetComponent<engine::BoxCollider>()->size(), colliderSize);

    PlayerManager::Instance().objectHolder.Reset();
    world.Step();
    // Compared exactly, so any rounding left over from shrinking and growing again would fail.
    EXPECT_EQ(model.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(model.localPosition(), rest);
}

}  // namespace
