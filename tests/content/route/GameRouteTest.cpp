#include <gtest/gtest.h>

#include <cmath>

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/common/PlayerManager.h"
#include "game/guide/DirectionalArrow.h"
#include "game/guide/PathSystem.h"
#include "game/guide/RouteGuide.h"
#include "tests/support/TestWorld.h"

namespace {

glm::vec3 Level(const glm::vec3& v) {
    return glm::normalize(glm::vec3(v.x, 0.0f, v.z));
}

// The whole game scene, headless, with the route guide on it.
class GameRouteTest : public testing::Test {
protected:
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
    const AuctionDetail auction = auctions.auctionDetail.front();
    ASSERT_TRUE(auction.auctionPoint);
    AuctionPoint& site = *auction.auctionPoint;
    auctions.InitAuction(auction);
    world.Step(2);

    ASSERT_TRUE(site.locationPoint);
    const engine::Transform& destination = site.locationPoint->transform();
    EXPECT_EQ(PathSystem::Instance().target.Get(), &destination);
    EXPECT_TRUE(arrow.activeInHierarchy());
    const glm::vec3 way = Level(destination.position() - arrow.transform().position());
    EXPECT_GT(glm::dot(arrow.transform().forward(), way), 0.999f) << "the arrow points at the site";
    EXPECT_NEAR(arrow.transform().forward().y, 0.0f, 1e-4f) << "and lies level";
    engine::Transform& floating = *markers->marker();
    EXPECT_TRUE(floating.gameObject().activeInHierarchy());
    const glm::vec3 over = floating.position() - destination.position();
    EXPECT_LT(std::hypot(over.x, over.z), 1e-3f) << "the navigation marker floats over the site";
    EXPECT_GT(over.y, 1.0f);

    // Turning away: the arrow keeps pointing at the site.
    engine::Transform& body = *player.center;
    body.SetEulerAngles(body.eulerAngles() + glm::vec3(0.0f, 120.0f, 0.0f));
    world.Step();
    EXPECT_GT(
        glm::dot(arrow.transform().forward(), Level(destination.position() - arrow.transform().position())),
        0.999f);

    ASSERT_TRUE(site.triggerObj);
    body.SetPosition(site.triggerObj->transform().position());
    world.Step(5);
    EXPECT_FALSE(site.locationPoint->activeSelf()) << "arrived";
    EXPECT_FALSE(PathSystem::Instance().pathStatus);
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_FALSE(floating.gameObject().activeSelf());
}

}  // namespace
