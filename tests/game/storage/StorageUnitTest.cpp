/*
 * Checks a storage unit from the opening of its door to the bidding, along with the pricing of
 * items and the other doors that move over time. Opening a unit looks up the current auction,
 * builds the contents from the template registered under that auction's path, prices them and
 * raises the door. The items stay frozen until the bidding activates them, and closing destroys
 * the whole set. Door tests step the world slightly longer than the movement lasts and then
 * compare the end position or rotation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/auction/AuctionManager.h"
#include "game/storage/Collectable.h"
#include "game/storage/ContainerDoor.h"
#include "game/storage/GuideShutter.h"
#include "game/storage/Shutter.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/StorageRoom.h"
#include "sdk/sound/SoundManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Type = ItemDetails::ItemType;

// The template is registered under this path and the auction names the same one; if the two
// differed, the unit would find no contents to create.
constexpr const char* kContentsPath = "Contents/Test Unit";

// Builds an item with a body and a collider, because the unit tests read both through the item.
// The parent matters as well, since a pack gathers its items from its children.
Collectable& MakeItem(engine::Scene& scene, engine::Transform* parent, Type type) {
    engine::GameObject& object = scene.CreateGameObject("Item", parent);
    object.AddComponent<engine::Rigidbody>();
    object.AddComponent<engine::BoxCollider>();
    auto& item = object.AddComponent<Collectable>();
    item.itemDetails.itemType = type;
    return item;
}

// The contents template: a pack with a junk, a rare and an epic item, listed in that order.
void RegisterContents(engine::Engine& engine) {
    engine.resources().RegisterTemplate(kContentsPath, [](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject("Contents");
        auto& pack = root.AddComponent<StorageItemPack>();
        for (Type type : {Type::Junk, Type::Rare, Type::Epic})
            pack.collectable.emplace_back(&MakeItem(scene, &root.transform(), type));
        return root;
    });
}

// A unit whose shutter moves between height 0 when closed and 3 when open, with an auction already
// in progress.
class StorageRoomTest : public ::testing::Test {
protected:
    StorageRoomTest() {
        // The template and the auction are in place before any test opens the shutter, which is
        // when both are needed.
        RegisterContents(world.engine());
        AuctionDetail auction;
        auction.auctionItems = kContentsPath;
        AuctionManager::Instance().currAuctionDetail = auction;
        door = &world.Create("Door", &unit.transform()).transform();
        shutter.shutter = door;
        shutter.closeValue = 0.0f;
        shutter.OpenValue = 3.0f;
        world.Step();
    }

    // Counts the packs directly below the unit and passes over the door, which is a child too. The
    // room's own reference shows just one pack, so a second set created by mistake would appear
    // only in this count.
    int ContentsCount() const {
        int count = 0;
        for (engine::Transform* child : unit.transform().Children())
            if (child->gameObject().GetComponent<StorageItemPack>() != nullptr) ++count;
        return count;
    }

    testing_support::TestWorld world;
    engine::GameObject& unit = world.Create("Unit");
    StorageRoom& room = unit.AddComponent<StorageRoom>();
    Shutter& shutter = unit.AddComponent<Shutter>();
    engine::Transform* door = nullptr;
};

TEST_F(StorageRoomTest, OpeningCreatesOneSetOfPricedContentsAtRest) {
    room.ShutterState(true);
    // The repeated call imitates a second open request while the contents exist; it must not
    // create another set.
    room.ShutterState(true);
    world.Step();
    ASSERT_TRUE(room.auctionItems);
    EXPECT_EQ(ContentsCount(), 1);
    EXPECT_EQ(room.auctionItems->transform().localPosition(), glm::vec3(0.0f));
    for (const auto& item : room.auctionItems->collectable) {
        ASSERT_TRUE(item);
        // Until the bidding starts the items are kinematic and their colliders are off, so they
        // neither fall nor push each other. They are priced already.
        EXPECT_TRUE(item->rb->isKinematic());
        EXPECT_FALSE(item->col->enabled());
        EXPECT_GT(item->itemDetails.itemPrice, 0);
    }

    world.StepSeconds(2.1);
    EXPECT_NEAR(door->localPosition().y, 3.0f, 1e-4f);
}

TEST_F(StorageRoomTest, ClosingDestroysTheContentsAndReopeningCreatesNewOnes) {
    room.ShutterState(true);
    world.StepSeconds(2.1);
    // Both handles are taken while the contents exist. They turn empty on destruction, which shows
    // that the items go together with their pack.
    engine::Ref<StorageItemPack> first = room.auctionItems;
    engine::Ref<Collectable> firstItem = first->collectable.front();

    room.ShutterState(false);
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstItem);
    EXPECT_EQ(ContentsCount(), 0);
    world.StepSeconds(2.1);
    EXPECT_NEAR(door->localPosition().y, 0.0f, 1e-4f);

    // Closing an empty unit only moves the door.
    room.ShutterState(false);
    world.Step();
    EXPECT_EQ(ContentsCount(), 0);

    room.ShutterState(true);
    world.Step();
    EXPECT_TRUE(room.auctionItems);
    EXPECT_EQ(ContentsCount(), 1);
}

TEST_F(StorageRoomTest, BiddingActivatesTheItemsAndFixesTheirPrices) {
    room.ShutterState(true);
    world.Step();
    std::vector<int> scanned;
    // Prices drawn at the opening are drawn again at the start of the bidding; over many draws at least
    // one of the three items must change.
    for (const auto& item : room.auctionItems->collectable)
        scanned.push_back(item->itemDetails.itemPrice);
    room.ActivateStorageItem();
    std::vector<int> bidding;
    for (const auto& item : room.auctionItems->collectable) {
        EXPECT_FALSE(item->rb->isKinematic());
        EXPECT_TRUE(item->col->enabled());
        bidding.push_back(item->itemDetails.itemPrice);
    }
    // If every price in a band is equally likely, junk has 20 possible prices, rare 250 and epic
    // 200. All three repeating would then be a chance of one in 20 * 250 * 200, or one in a
    // million.
    EXPECT_NE(scanned, bidding);

    world.StepSeconds(3.0);
    std::vector<int> later;
    for (const auto& item : room.auctionItems->collectable)
        later.push_back(item->itemDetails.itemPrice);
    // Prices must not be drawn again once the bidding has started, or the total that bids are
    // measured against would shift.
    EXPECT_EQ(later, bidding);
    EXPECT_EQ(room.auctionItems->GetTotalPrice(), bidding[0] + bidding[1] + bidding[2]);
}

TEST_F(StorageRoomTest, NoAuctionInProgressIsReportedAndCreatesNothing) {
    // The fixture has set an auction, so it is removed here to reach the case without one.
    AuctionManager::Instance().currAuctionDetail.reset();
    room.ShutterState(true);
    world.Step();
    EXPECT_FALSE(room.auctionItems);
    EXPECT_EQ(ContentsCount(), 0);
    EXPECT_TRUE(world.logs().Contains("no auction in progress"));
}

TEST_F(StorageRoomTest, OpenDoorClearsTheGameEffectClipOnceFullyUp) {
    engine::GameObject& soundObject = world.Create("Sound");
    auto& source = soundObject.AddComponent<engine::AudioSource>();
    auto& sound = soundObject.AddComponent<VelmoraSDKSlim::SoundManager>();
    sound.SFXGameAudioSource = &source;
    world.Step();
    // The clip is silent, as the test only asks whether the source still has a clip.
    source.SetClip(engine::AudioClip::Create("rattle", 1, std::vector<float>(480, 0.0f)));

    shutter.DoorState(true, 1.0f);
    // The movement lasts 1 second. At 0.5 the door is still on its way and the clip must remain;
    // at 1.1 it has arrived and the clip is gone.
    world.StepSeconds(0.5);
    EXPECT_NE(source.clip(), nullptr);
    world.StepSeconds(0.6);
    EXPECT_EQ(source.clip(), nullptr);
}

// Both ends are prices that can be drawn, so the highest is included in the band.
struct PriceBand {
    Type type;
    int lowest;
    int highest;
};

class ItemPriceTest : public ::testing::TestWithParam<PriceBand> {};

TEST_P(ItemPriceTest, DrawsEveryPriceOfTheTypeBandAndNothingElse) {
    testing_support::TestWorld world;
    auto& pack = world.Create("Pack").AddComponent<StorageItemPack>();
    Collectable& item = MakeItem(world.scene(), &pack.transform(), GetParam().type);
    // The start values are the wrong way round on purpose, so the first draw replaces both.
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    // The widest band has 250 prices. With even odds, the chance that 4000 draws miss one given
    // end of it is about one in nine million, so the exact comparison below is very unlikely to
    // fail by bad luck.
    for (int draw = 0; draw < 4000; ++draw) {
        pack.SetPrice(item);
        lowest = std::min(lowest, item.itemDetails.itemPrice);
        highest = std::max(highest, item.itemDetails.itemPrice);
    }
    EXPECT_EQ(lowest, GetParam().lowest);
    EXPECT_EQ(highest, GetParam().highest);
}

INSTANTIATE_TEST_SUITE_P(Types, ItemPriceTest,
                         ::testing::Values(PriceBand{Type::Junk, 5, 24}, PriceBand{Type::Common, 10, 49},
                                           PriceBand{Type::Uncommon, 50, 149},
                                           PriceBand{Type::Rare, 150, 399}, PriceBand{Type::Epic, 400, 599}));

TEST(StorageItemPackTest, AuthoringListsTheChildrenInOrderAndTotalsTheirPrices) {
    testing_support::TestWorld world;
    auto& pack = world.Create("Pack").AddComponent<StorageItemPack>();
    Collectable& junk = MakeItem(world.scene(), &pack.transform(), Type::Junk);
    // This child carries no item and sits between the two that do, so the list must skip it and
    // keep the order of the others.
    world.Create("Label", &pack.transform());
    Collectable& epic = MakeItem(world.scene(), &pack.transform(), Type::Epic);
    pack.GetReff();
    ASSERT_EQ(pack.collectable.size(), 2u);
    EXPECT_EQ(pack.collectable[0], &junk);
    EXPECT_EQ(pack.collectable[1], &epic);
    EXPECT_EQ(pack.totalPrice, junk.itemDetails.itemPrice + epic.itemDetails.itemPrice);
    // The cheapest junk costs 5 and the cheapest epic 400, so a total of at least 405 shows that
    // the items were priced as well as listed.
    EXPECT_GE(pack.totalPrice, 405);
}

// A quaternion and its negative describe the same rotation, hence the absolute value. A dot
// product above 0.9999 allows a difference of about 1.6 degrees.
bool SameRotation(const glm::quat& actual, const glm::vec3& expectedDegrees) {
    return std::abs(glm::dot(actual, engine::Transform::EulerToQuaternion(expectedDegrees))) > 0.9999f;
}

TEST(ContainerDoorTest, OpensToItsValuesAndClosesToTheFixedRotations) {
    testing_support::TestWorld world;
    engine::GameObject& container = world.Create("Container");
    auto& doors = container.AddComponent<ContainerDoor>();
    doors.door1 = &world.Create("Left", &container.transform()).transform();
    doors.door2 = &world.Create("Right", &container.transform()).transform();
    doors.openValue1 = {0.0f, 100.0f, 0.0f};
    doors.openValue2 = {0.0f, -100.0f, 0.0f};
    world.Step();

    doors.DoorState(true, 1.0f);
    world.StepSeconds(1.1);
    EXPECT_TRUE(SameRotation(doors.door1->localRotation(), doors.openValue1));
    EXPECT_TRUE(SameRotation(doors.door2->localRotation(), doors.openValue2));

    doors.DoorState(false, 1.0f);
    world.StepSeconds(1.1);
    // The closed rotations are not zero and differ between the doors in the sign of X, so mixing
    // up the doors would fail here.
    EXPECT_TRUE(SameRotation(doors.door1->localRotation(), {-90.0f, 0.0f, -180.0f}));
    EXPECT_TRUE(SameRotation(doors.door2->localRotation(), {90.0f, 0.0f, -180.0f}));
}

TEST(ContainerDoorTest, TriggerVolumeOpensAndClosesOverItsTimer) {
    testing_support::TestWorld world;
    engine::GameObject& container = world.Create("Container");
    auto& doors = container.AddComponent<ContainerDoor>();
    // Only one door is set, so opening and closing must also work while the other is missing.
    doors.door1 = &world.Create("Left", &container.transform()).transform();
    doors.openValue1 = {0.0f, 90.0f, 0.0f};
    doors.timer = 0.5f;
    world.Step();
    // The volume's handlers take no duration, so the movement runs over the timer of 0.5 seconds,
    // and 0.6 is enough for it to finish.
    doors.OnEnter(container);
    world.StepSeconds(0.6);
    EXPECT_TRUE(SameRotation(doors.door1->localRotation(), doors.openValue1));
    doors.OnExit(container);
    world.StepSeconds(0.6);
    EXPECT_TRUE(SameRotation(doors.door1->localRotation(), ContainerDoor::kClosedRotation1));
}

TEST(GuideShutterTest, TakesItsStatusOnTheFirstFrame) {
    testing_support::TestWorld world;
    engine::GameObject& unit = world.Create("Tutorial Unit");
    auto& guide = unit.AddComponent<Guide::Shutter>();
    guide.shutter = &world.Create("Door", &unit.transform()).transform();
    guide.status = true;
    guide.timer = 0.5f;
    guide.closeValue = 0.0f;
    guide.OpenValue = 2.5f;
    // Nothing asks the shutter to open; the status set above must start the movement on the first
    // frame, and it ends within the 0.5 second timer.
    world.StepSeconds(0.7);
    EXPECT_NEAR(guide.shutter->localPosition().y, 2.5f, 1e-4f);
    guide.ShutterState(false, 0.5f);
    world.StepSeconds(0.6);
    EXPECT_NEAR(guide.shutter->localPosition().y, 0.0f, 1e-4f);
}

}  // namespace
