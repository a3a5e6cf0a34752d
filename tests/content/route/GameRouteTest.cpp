/*
 * Runs the real game scene to check that signing in to an auction leads the player to its site.
 * The tests act through the auction code or the catalogue, step the world, then compare what
 * PathSystem, the on-foot arrow, the floating marker and the HUD text show. These meet through
 * scene singletons, so a change in one appears in the others after frames have run. The second
 * test loads the scene again to see which of this state is restored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPanel.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/AuctionScreen.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/guide/DirectionalArrow.h"
#include "game/guide/PathSystem.h"
#include "game/guide/RouteDistance.h"
#include "game/guide/RouteGuide.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

namespace {

// Drops the height and scales to length 1, so a dot product compares headings alone: (3, 5, 4)
// becomes (0.6, 0, 0.8). The input must have some horizontal length, since a purely vertical one
// has no heading to normalise.
glm::vec3 Level(const glm::vec3& v) {
    return glm::normalize(glm::vec3(v.x, 0.0f, v.z));
}

// The whole game scene, headless, with the route guide on it.
class GameRouteTest : public testing::Test {
protected:
    // Content is registered before the scene is loaded by its index. The scene then runs three
    // frames before the search for a guide, so that a second one is not added beside it, and the
    // last step gives a guide added here its first frame.
    GameRouteTest() {
        content::RegisterGameContent(world.engine());
        world.engine().scenes().LoadScene(content::kGameSceneIndex);
        world.Step(3);
        engine::SceneManager& scenes = world.engine().scenes();
        // The game scene carries the guide once it is wired there; until then the test brings it.
        if (scenes.FindObjectOfType<RouteGuide>() == nullptr) {
            scenes.GetActiveScene()->CreateGameObject("RouteGuide").AddComponent<RouteGuide>();
        }
        world.Step();
    }

    // The tap on the title screen that starts play.
    void TapToStart() {
        // The lookup returns a plain transform and the cast is unchecked, so the named object must
        // be a UI one. A failed lookup stays null through the cast and is caught by the assertion.
        auto* tapArea = static_cast<engine::ui::RectTransform*>(world.FindInActiveScene("Tap To Start"));
        ASSERT_NE(tapArea, nullptr);
        world.ClickAt(tapArea->ScreenRect().center());
        world.Step();
    }

    // At 30 frames a second, the 0.4 seconds the tests wait after a sign-in come to 12 frames.
    testing_support::TestWorld world{{.frameSeconds = 1.0 / 30.0}};
};

TEST_F(GameRouteTest, AfterSignInTheArrowAndTheMarkerShowTheWayToTheSiteUntilThePlayerGetsThere) {
    PlayerManager& player = PlayerManager::Instance();
    ASSERT_TRUE(player.dirArrow) << "the rig brings the on-foot arrow";
    engine::GameObject& arrow = player.dirArrow->gameObject();
    auto* markers = world.engine().scenes().FindObjectOfType<engine::NavigationMarkers>();
    ASSERT_NE(markers, nullptr);
    ASSERT_NE(markers->marker(), nullptr);
    EXPECT_FALSE(arrow.activeSelf()) << "no way to show before an auction";
    EXPECT_FALSE(markers->marker()->gameObject().activeSelf());

    AuctionManager& auctions = AuctionManager::Instance();
    ASSERT_FALSE(auctions.auctionDetail.empty());
    // Copied by value, so the place name compared further down is the one from before InitAuction.
    // The copy's auctionPoint still refers to the site in the scene.
    const AuctionDetail auction = auctions.auctionDetail.front();
    ASSERT_TRUE(auction.auctionPoint);
    AuctionPoint& site = *auction.auctionPoint;
    auctions.InitAuction(auction);
    world.StepSeconds(0.4);

    ASSERT_TRUE(site.locationPoint);
    const engine::Transform& destination = site.locationPoint->transform();
    PathSystem& path = PathSystem::Instance();
    // Compares addresses: the path has to follow the site's own transform, not just a point at the
    // same place.
    EXPECT_EQ(path.target.Get(), &destination);
    EXPECT_TRUE(arrow.activeInHierarchy());
    ASSERT_FALSE(path.waypoints.empty()) << "the way runs along the streets";
    // Evaluated afresh at each call, so the same lambda serves again after the player turns. It
    // dereferences NextPoint, which needs a way that has a next point.
    const auto along = [&] { return Level(*path.NextPoint() - arrow.transform().position()); };
    // A dot product of 0.999 between unit vectors allows about 2.6 degrees of error.
    EXPECT_GT(glm::dot(arrow.transform().forward(), along()), 0.999f) << "the arrow points along the street";
    EXPECT_NEAR(arrow.transform().forward().y, 0.0f, 1e-4f) << "and lies level";
    ASSERT_TRUE(path.wayLength);
    // No way along streets can be shorter than the straight line over the ground, so that line is
    // a lower bound that holds for whichever auction comes first. Height is left out, and a
    // millimetre is allowed for rounding.
    const glm::vec3 straight = destination.position() - arrow.transform().position();
    EXPECT_GE(*path.wayLength, std::hypot(straight.x, straight.z) - 1e-3f);
    engine::Transform* distance = world.FindInActiveScene("Route Distance Text");
    ASSERT_NE(distance, nullptr);
    EXPECT_FALSE(distance->gameObject().activeInHierarchy())
        << "the title screen's name stands where the guide's lines hang: they wait for play";
    TapToStart();
    EXPECT_TRUE(distance->gameObject().activeInHierarchy());
    // The expected text is built by the game's own Describe from the current way length, so this
    // checks that the HUD gets the right values, not how they are worded.
    EXPECT_EQ(distance->gameObject().GetComponent<engine::ui::Text>()->text(),
              RouteDistance::Describe(auction.signInDetails.placeName, *path.wayLength))
        << "the HUD names the site and its distance along the streets";
    engine::Transform& floating = *markers->marker();
    EXPECT_TRUE(floating.gameObject().activeInHierarchy());
    // Split into ground offset and height: the marker must be within a millimetre of the site seen
    // from above, yet more than one unit higher.
    const glm::vec3 over = floating.position() - destination.position();
    EXPECT_LT(std::hypot(over.x, over.z), 1e-3f) << "the navigation marker floats over the site";
    EXPECT_GT(over.y, 1.0f);

    // Turning away: the arrow keeps pointing at the site.
    engine::Transform& body = *player.center;
    // A turn of 120 degrees is far more than the 2.6 the check tolerates, so an arrow that simply
    // turned along with the body would fail.
    body.SetEulerAngles(body.eulerAngles() + glm::vec3(0.0f, 120.0f, 0.0f));
    world.Step();
    EXPECT_GT(glm::dot(arrow.transform().forward(), along()), 0.999f);

    ASSERT_TRUE(site.triggerObj);
    // Puts the player straight onto the trigger instead of walking there, then runs a few frames
    // so that the arrival can be noticed and the guide switched off.
    body.SetPosition(site.triggerObj->transform().position());
    world.Step(5);
    EXPECT_FALSE(site.locationPoint->activeSelf()) << "arrived";
    EXPECT_FALSE(PathSystem::Instance().pathStatus);
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_FALSE(floating.gameObject().activeSelf());
}

// Signed in, the player quits and starts the game again: the auction is still theirs, its site waits and the
// arrow leads there as right after signing in, without the fee taken a second time.
TEST_F(GameRouteTest, ASignInStoredByAnEarlierRunLeadsToTheSameSite) {
    AuctionManager& before = AuctionManager::Instance();
    ASSERT_FALSE(before.auctionDetail.empty());
    const AuctionDetail& auction = before.auctionDetail.front();
    auto& storage = VelmoraSDKSlim::StorageManager::Instance();
    // Ten coins above the price make the fee countable: with a price of 200 the player has 210 and
    // keeps 10 after paying once. A second fee could not leave the same amount.
    storage.SetCoinsAmount(auction.signInDetails.openingPrice + 10);
    AuctionScreen& catalogue = *PopupManager::Instance().auctionScreen;
    // The catalogue is opened and given a frame before its panels are read. Selecting a panel
    // takes the same path as a player's choice, fee included, unlike the direct InitAuction call
    // in the test above.
    catalogue.gameObject().SetActive(true);
    world.Step();
    ASSERT_FALSE(catalogue.auctionPanels.empty());
    catalogue.auctionPanels.front()->SelectAuction();
    world.StepSeconds(0.4);
    ASSERT_TRUE(before.isAuctionInProgress);
    const engine::Transform* signedTarget = PathSystem::Instance().target.Get();
    ASSERT_NE(signedTarget, nullptr);
    // Position, name and coins are copied out here because the scene load below replaces the
    // manager and the target they are read from.
    const glm::vec3 site = signedTarget->position();
    const std::string placeName = auction.signInDetails.placeName;
    const int coins = storage.CoinsAmount();
    ASSERT_EQ(coins, 10) << "the fee was paid once";

    world.engine().scenes().LoadScene(content::kGameSceneIndex);
    world.StepSeconds(0.4);

    // Nothing signs in after the reload, so the auction found in progress here has to come from
    // what the first sign-in stored.
    AuctionManager& after = AuctionManager::Instance();
    ASSERT_NE(&after, &before) << "a fresh scene";
    ASSERT_TRUE(after.isAuctionInProgress);
    ASSERT_TRUE(after.currAuctionDetail);
    EXPECT_EQ(after.currAuctionDetail->signInDetails.placeName, placeName);
    const PathSystem& path = PathSystem::Instance();
    ASSERT_NE(path.target.Get(), nullptr) << "the way to the site shows again";
    // The site in the new scene is a different object from the old one, so positions are compared
    // rather than pointers.
    EXPECT_LT(glm::distance(path.target->position(), site), 1e-4f);
    EXPECT_FALSE(path.waypoints.empty()) << "along the streets";
    ASSERT_TRUE(PlayerManager::Instance().dirArrow);
    EXPECT_TRUE(PlayerManager::Instance().dirArrow->gameObject().activeInHierarchy());
    EXPECT_EQ(VelmoraSDKSlim::StorageManager::Instance().CoinsAmount(), coins) << "no second fee";
    // None goes in and Signed has to come out, so an answer that merely echoed the argument would
    // fail.
    EXPECT_EQ(after.AuctionStatusManager(after.currAuctionDetail, AuctionStatus::None),
              AuctionStatus::Signed);
}

}  // namespace
