#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/NPC.h"
#include "game/common/PopupManager.h"
#include "game/guide/PathSystem.h"
#include "game/guide/RouteGuide.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/shop/ShopManager.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

namespace {

// One auction site (its marker under the set-up root, as the town builds it), the pawn shop with its hidden
// marker and volume, the path, the navigation markers and the guide; the raises of the path are recorded.
class RouteGuideTest : public testing::Test {
protected:
    RouteGuideTest() {
        storage = &world.Create("StorageManager").AddComponent<VelmoraSDKSlim::StorageManager>();
        world.Create("AdsManager").AddComponent<VelmoraSDKSlim::AdsManager>();
        world.Create("PopupManager").AddComponent<PopupManager>();
        path = &world.Create("PathSystem").AddComponent<PathSystem>();
        markers = &world.Create("NavigationMarkers").AddComponent<engine::NavigationMarkers>();

        engine::GameObject& shopObject = world.Create("Pawn Shop");
        shop = &shopObject.AddComponent<ShopManager>();
        shopMarker = &world.Create("Shop Marker", &shopObject.transform());
        shop->locationPoint = &shopMarker->transform();
        shopMarker->SetActive(false);
        shopVolume = &world.Create("Shop Volume", &shopObject.transform());

        engine::GameObject& siteObject = world.Create("Site");
        siteObject.transform().SetPosition({40.0f, 0.0f, 0.0f});
        site = &siteObject.AddComponent<AuctionPoint>();
        engine::GameObject& setUp = world.Create("Auction Setup", &siteObject.transform());
        site->auctionPoint = &setUp.transform();
        site->NPC_Holder = &world.Create("Bidders", &setUp.transform());
        site->other.emplace_back(&Figure("Bidder", *site->NPC_Holder));
        site->player = &Figure("Player Figure", setUp);
        siteMarker = &world.Create("Site Marker", &setUp.transform());
        site->locationPoint = siteMarker;
        engine::GameObject& arrival = world.Create("Arrival", &setUp.transform());
        site->triggerObj = &arrival.AddComponent<engine::CapsuleCollider>();
        site->triggerObj->SetIsTrigger(true);
        setUp.SetActive(false);

        auctions = &world.Create("AuctionManager").AddComponent<AuctionManager>();
        auction.signInDetails.placeName = "Maple Lane";
        auction.signInDetails.openingPrice = 25;
        auction.auctionPoint = site;
        auctions->auctionDetail = {auction};

        guide = &world.Create("RouteGuide").AddComponent<RouteGuide>();
        m_Raises = PathSystem::PathStatus.Add([this](bool status) { raises.push_back(status); });
        world.Step();
    }
    ~RouteGuideTest() override { PathSystem::PathStatus.Remove(m_Raises); }

    NPC& Figure(const char* name, engine::GameObject& parent) {
        engine::GameObject& figure = world.Create(name, &parent.transform());
        auto& npc = figure.AddComponent<NPC>();
        npc.anim = &figure.AddComponent<engine::Animator>();
        return npc;
    }

    void SignIn() {
        auctions->InitAuction(auction);
        world.Step();
    }
    void ArriveAtTheSite() {
        site->OnEnter(site->triggerObj->gameObject());
        world.Step();
    }
    // The player's bid stands when the countdown runs out, and the coins cover it.
    void WinTheAuction() {
        storage->SetCoinsAmount(500);
        site->currentAuctionPrice = 60;
        site->currBidder = site->player;
        site->CheckWinner();
        world.Step();
    }
    void ArriveAtTheShop() {
        shop->OnEnter(*shopVolume);
        world.Step();
    }

    // The path leads to `marker` and the navigation markers show the same way.
    void ExpectLeadsTo(const engine::GameObject& marker) const {
        EXPECT_TRUE(path->pathStatus);
        EXPECT_EQ(path->target.Get(), &marker.transform());
        EXPECT_EQ(markers->target(), &marker.transform());
    }
    void ExpectNoPath() const {
        EXPECT_FALSE(path->pathStatus);
        EXPECT_EQ(path->target.Get(), nullptr);
        EXPECT_EQ(markers->target(), nullptr);
    }

    testing_support::TestWorld world{{.frameSeconds = 0.05}};
    VelmoraSDKSlim::StorageManager* storage = nullptr;
    PathSystem* path = nullptr;
    engine::NavigationMarkers* markers = nullptr;
    ShopManager* shop = nullptr;
    engine::GameObject* shopMarker = nullptr;
    engine::GameObject* shopVolume = nullptr;
    AuctionPoint* site = nullptr;
    engine::GameObject* siteMarker = nullptr;
    AuctionManager* auctions = nullptr;
    AuctionDetail auction;
    RouteGuide* guide = nullptr;
    std::vector<bool> raises;

private:
    engine::EventToken m_Raises;
};

TEST_F(RouteGuideTest, NoMarkerShowsSoNoPathIsSet) {
    world.Step(5);
    ExpectNoPath();
    EXPECT_TRUE(raises.empty());
    EXPECT_EQ(RouteGuide::ShownDestination(), nullptr);
}

TEST_F(RouteGuideTest, TheRoadOfAWonAuctionLeadsToTheSiteThenToTheShop) {
    SignIn();
    ExpectLeadsTo(*siteMarker);
    world.Step(10);
    EXPECT_EQ(raises, std::vector<bool>{true}) << "the path is set once, not every frame";

    ArriveAtTheSite();
    ASSERT_FALSE(siteMarker->activeSelf());
    ExpectNoPath();

    WinTheAuction();
    ASSERT_TRUE(shopMarker->activeSelf());
    ExpectLeadsTo(*shopMarker);
    // The site closes and the auction ends in the catalogue; the way to the shop stays.
    world.StepSeconds(AuctionPoint::kResultDelay + 1.0);
    ASSERT_FALSE(auctions->currAuctionDetail);
    ExpectLeadsTo(*shopMarker);

    ArriveAtTheShop();
    ExpectNoPath();
    EXPECT_EQ(raises, (std::vector<bool>{true, false, true, false}));
}

// After a win the hint says "Fetch your pickup and load the items": the way leads to the parked pickup, and
// to the shop only once the items are aboard.
TEST_F(RouteGuideTest, AfterAWinTheWayLeadsToThePickupUntilTheItemsAreAboard) {
    DataManager& data = world.Create("DataManager").AddComponent<DataManager>();
    world.Create("VehicleManager").AddComponent<VehicleManager>();
    engine::GameObject& pickup = world.Create("Pickup");
    pickup.transform().SetPosition({-20.0f, 0.0f, 10.0f});
    pickup.AddComponent<IdleVehicle>();
    world.Step();
    SignIn();
    ArriveAtTheSite();
    WinTheAuction();
    ExpectLeadsTo(pickup);

    data.collectables->emplace_back(&world.Create("Lamp").AddComponent<Collectable>());
    world.Step();
    ExpectLeadsTo(*shopMarker);
}

TEST_F(RouteGuideTest, ANewAuctionsSiteComesBeforeTheShop) {
    // An earlier win left the shop marker up; the player signs in to the next auction before selling.
    shopMarker->SetActive(true);
    world.Step();
    ExpectLeadsTo(*shopMarker);

    SignIn();
    ExpectLeadsTo(*siteMarker);
    // With the site reached, the shop is still waiting.
    ArriveAtTheSite();
    ExpectLeadsTo(*shopMarker);
}

TEST_F(RouteGuideTest, AMarkerThatGoesAwayEndsThePath) {
    shopMarker->SetActive(true);
    world.Step();
    ExpectLeadsTo(*shopMarker);
    world.engine().world().Destroy(*shopMarker);
    world.Step(2);
    ExpectNoPath();
    EXPECT_EQ(raises, (std::vector<bool>{true, false}));
}

}  // namespace
