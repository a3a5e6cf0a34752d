/*
 * Builds the whole town afresh for each test and checks both how it is put together and how it
 * plays. Some tests read the returned handles to the sites, shop, player rig and street graph;
 * others step the world and look at log lines, the last frame's draw list or a figure's pose. The
 * walking tests steer the real body by its joystick along the street graph, so graph, colliders
 * and trigger volumes have to agree. Auction set-ups start hidden, and a test must switch on a
 * site's root before using its volume or figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/interface/FadeImage.h"
#include "content/world/StreetGraph.h"
#include "content/world/Town.h"
#include "content/world/TownLayout.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/player/JoystickMoveSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/auction/AuctionCameraControl.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/NPC.h"
#include "game/common/PlayerManager.h"
#include "game/shop/ShopManager.h"
#include "game/storage/ContainerDoor.h"
#include "game/storage/IDoorSystem.h"
#include "game/storage/Shutter.h"
#include "game/storage/StorageRoom.h"
#include "game/storage/interaction/RaySystem.h"
#include "game/storage/interaction/Trigger.h"
#include "game/storage/interaction/vPickupItem.h"
#include "tests/support/TestWorld.h"

namespace {

// Member order matters: the town is built from the world's scene, so the world has to be declared
// first. The frame of 1/30 s also turns step counts into time, so 30 steps are one second.
class TownTest : public testing::Test {
protected:
    testing_support::TestWorld world{{.frameSeconds = 1.0 / 30.0}};
    content::TownSites town = content::BuildTown(world.scene());
};

TEST_F(TownTest, EverySiteIsWiredForAnAuctionAndWaitsHidden) {
    // The count and the lookup of every listed name together leave no room for an extra site, a
    // missing one or one stored under another key.
    ASSERT_EQ(town.sites.size(), content::kAuctionSiteNames.size());
    int containers = 0;
    for (std::string_view name : content::kAuctionSiteNames) {
        SCOPED_TRACE(std::string(name));
        const auto found = town.sites.find(name);
        ASSERT_NE(found, town.sites.end());
        AuctionPoint& site = *found->second;
        EXPECT_EQ(site.gameObject().name(), name);

        ASSERT_TRUE(site.storageRoom);
        engine::GameObject& unit = site.storageRoom->gameObject();
        EXPECT_NE(unit.GetComponent<IDoorSystem>(), nullptr);
        if (unit.GetComponent<ContainerDoor>() != nullptr) ++containers;

        ASSERT_TRUE(site.auctionPoint);
        EXPECT_FALSE(site.auctionPoint->gameObject().activeSelf()) << "the set-up waits for sign-in";
        // The site hides its set-up root between auctions, so it must sit outside it.
        EXPECT_NE(&site.auctionPoint->gameObject(), &site.gameObject());
        EXPECT_TRUE(site.auctionPoint->IsChildOf(site.transform()));

        EXPECT_GE(site.other.size(), 3u);
        EXPECT_LE(site.other.size(), 5u);
        for (const auto& bidder : site.other) {
            ASSERT_TRUE(bidder);
            EXPECT_TRUE(bidder->anim);
            EXPECT_TRUE(bidder->transform().IsChildOf(site.NPC_Holder->transform()));
        }
        ASSERT_TRUE(site.player);
        EXPECT_TRUE(site.player->anim);
        EXPECT_FALSE(site.player->transform().IsChildOf(site.NPC_Holder->transform()))
            << "the player's figure stays when the bidders leave";

        ASSERT_TRUE(site.cam);
        EXPECT_TRUE(site.cam->cam);
        EXPECT_FALSE(site.cam->gameObject().activeSelf());

        ASSERT_TRUE(site.triggerObj);
        // The volume sits under the hidden root, so it comes into play only once that root is
        // switched on. Its receiver is the site's own object, which lies outside the root.
        engine::GameObject& volume = site.triggerObj->gameObject();
        EXPECT_TRUE(volume.CompareTag("Trigger"));
        EXPECT_TRUE(site.triggerObj->isTrigger());
        ASSERT_NE(volume.GetComponent<Trigger>(), nullptr);
        EXPECT_EQ(volume.GetComponent<Trigger>()->receiver.Get(), &site.gameObject());
        EXPECT_TRUE(volume.transform().IsChildOf(*site.auctionPoint));
        ASSERT_TRUE(site.locationPoint);
    }
    EXPECT_GE(containers, 1);
}

// The share of a sign face's pixels that are lettering: unlike the plain board at its corner.
double LetteredShare(const engine::GameObject& face) {
    const auto* renderer = face.GetComponent<engine::MeshRenderer>();
    // A face without a renderer, material or texture counts as blank. It then fails the callers'
    // lower limit of 0.02 instead of crashing the run.
    if (renderer == nullptr || !renderer->sharedMaterial() || !renderer->sharedMaterial()->texture())
        return 0.0;
    const engine::Texture& texture = *renderer->sharedMaterial()->texture();
    // The corner pixel stands for the board, so lettering or a border must not reach it; otherwise
    // the plain board would be what gets counted.
    const std::uint32_t board = texture.GetPixel(0, 0);
    int lettered = 0;
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x)
            lettered += texture.GetPixel(x, y) != board ? 1 : 0;
    // The cast comes first so that the division keeps its fraction: 800 lettered pixels on a 256
    // by 64 face give 800 / 16384, about 0.049, where integer division would give 0.
    return static_cast<double>(lettered) / (texture.width() * texture.height());
}

// The lettered faces among the children of `parent`, by the side they face.
struct SignFaces {
    std::vector<const engine::GameObject*> fronts, backs;
};
SignFaces SignFacesOf(const engine::Transform& parent) {
    SignFaces faces;
    for (engine::Transform* child : parent.Children()) {
        if (child->gameObject().name() == "Sign Front") faces.fronts.push_back(&child->gameObject());
        if (child->gameObject().name() == "Sign Back") faces.backs.push_back(&child->gameObject());
    }
    return faces;
}

TEST_F(TownTest, ThePawnShopsBandIsLetteredOnTheStreetSideOnly) {
    ASSERT_TRUE(town.shop);
    const auto [fronts, backs] = SignFacesOf(town.shop->transform());
    ASSERT_EQ(fronts.size(), 2u) << "either side of the golden balls";
    EXPECT_TRUE(backs.empty()) << "the band's back is against the wall";
    for (const engine::GameObject* face : fronts)
        EXPECT_GT(LetteredShare(*face), 0.02);
}

TEST_F(TownTest, EverySitesSignsCarryItsNameOnBothFaces) {
    for (const auto& [name, site] : town.sites) {
        SCOPED_TRACE(name);
        const auto [fronts, backs] = SignFacesOf(site->transform());
        ASSERT_EQ(fronts.size(), 2u) << "a sign at each corner of the lot";
        EXPECT_EQ(fronts[0]->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                  fronts[1]->GetComponent<engine::MeshRenderer>()->sharedMaterial())
            << "the two signs share one painting";
        ASSERT_EQ(backs.size(), 2u);
        // Fronts and backs are paired by index, which holds as long as the signs add their two
        // faces in the same order. Both counts are asserted to be 2 above, so backs[i] exists.
        for (std::size_t i = 0; i < fronts.size(); ++i) {
            EXPECT_GT(LetteredShare(*fronts[i]), 0.02) << "the name is painted on";
            EXPECT_LT(LetteredShare(*fronts[i]), 0.5) << "on the board's colour";
            EXPECT_LT(glm::dot(fronts[i]->transform().forward(), backs[i]->transform().forward()), -0.99f)
                << "the faces look opposite ways";
        }
    }
}

TEST_F(TownTest, TheTownBuildsAndRunsWithoutComplaint) {
    // The player fades in on its first frame; the game scene brings the fade image.
    content::BuildFadeImage(world.scene());
    world.Step(30);
    for (const auto& line : world.logs().Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

// The ground hides nothing, so it draws after every opaque thing standing on it: the pixels of it those hide
// are then never shaded.
TEST_F(TownTest, TheGroundDrawsAfterEverythingOpaqueStandingOnIt) {
    world.Step(2);
    const engine::FramePlan& plan = world.engine().renderer().lastFrame();
    ASSERT_FALSE(plan.views.empty());
    const std::vector<engine::DrawItem>& items = plan.views.back().items;
    const auto isGround = [](const engine::DrawItem& item) {
        const std::string& name = item.renderer->gameObject().name();
        return name == "Roads" || name == "Blocks";
    };
    const auto firstGround = std::find_if(items.begin(), items.end(), isGround);
    ASSERT_NE(firstGround, items.end()) << "the ground is in view";
    std::size_t opaqueBefore = 0;
    // Transparent items and the ground itself are passed over. For a list of Shop, Roads, Bench,
    // Blocks the count before the ground is 1 and Bench is reported, because it comes after the
    // first ground item even though Blocks follows it.
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (item->material->transparent() || isGround(*item)) continue;
        if (item < firstGround) {
            ++opaqueBefore;
        } else {
            ADD_FAILURE() << item->renderer->gameObject().name() << " draws after the ground";
        }
    }
    // Without this floor, a view holding nothing but ground would pass.
    EXPECT_GT(opaqueBefore, 10u) << "buildings, street furniture and the player's view draw first";
}

TEST_F(TownTest, ThePlayerHasItsBodyAsThirdChildWithTheRigAttached) {
    ASSERT_TRUE(town.player);
    PlayerManager& player = *town.player;
    ASSERT_GE(player.transform().childCount(), 3);
    // Child indices start at 0, so this is the third child. The count is asserted first because
    // the result of GetChild(2) is dereferenced straight away.
    engine::Transform& body = *player.transform().GetChild(2);
    EXPECT_EQ(&body, town.rig.body.Get());
    EXPECT_TRUE(body.gameObject().CompareTag("Player"));
    EXPECT_NE(body.gameObject().GetComponent<vPickupItem>(), nullptr);
    EXPECT_EQ(player.center.Get(), &body);
    ASSERT_TRUE(player.raySystem);
    EXPECT_TRUE(player.raySystem->gameObject().CompareTag("MainCamera"));
    EXPECT_NE(player.raySystem->gameObject().GetComponent<engine::Camera>(), nullptr);
    ASSERT_TRUE(player.jointPoint);
    EXPECT_TRUE(player.jointPoint->isKinematic());
    EXPECT_TRUE(player.TM);
    EXPECT_TRUE(player.firstPersonController);
}

TEST_F(TownTest, TheStreetGraphJoinsEveryDestinationAlongTheStreets) {
    ASSERT_TRUE(town.streetGraph);
    const content::StreetGraph& graph = *town.streetGraph;
    EXPECT_EQ(graph.gameObject().name(), "StreetGraph");
    std::vector<std::string> destinations(content::kAuctionSiteNames.begin(),
                                          content::kAuctionSiteNames.end());
    destinations.push_back("Pawn Shop");
    destinations.push_back("ParkingSpot");
    content::StreetNode* start = graph.Nearest(town.rig.body->position());
    ASSERT_NE(start, nullptr);
    for (const std::string& destination : destinations) {
        content::StreetNode* node = graph.DestinationNode(destination);
        ASSERT_NE(node, nullptr) << destination;
        EXPECT_FALSE(graph.Route(*start, *node).empty()) << destination;
    }
    for (const auto& ref : graph.nodes) {
        // Asking rfind to start at 0 limits it to a match at the very front, so this tests the
        // prefix.
        EXPECT_EQ(ref->gameObject().name().rfind("Node ", 0), 0u);
        for (const auto& next : ref->neighbours) {
            // Every edge runs straight along one street's centre line.
            const glm::vec3 a = ref->transform().position();
            const glm::vec3 b = next->transform().position();
            EXPECT_TRUE(std::abs(a.x - b.x) < 0.01f || std::abs(a.z - b.z) < 0.01f)
                << ref->gameObject().name();
        }
    }
}

// Records the arrivals a trigger volume passes on.
class ArrivalRecorder : public engine::Component, public IInteractable {
public:
    std::vector<std::string> entered;
    void OnEnter(engine::GameObject& volume) override { entered.push_back(volume.name()); }
    void OnExit(engine::GameObject&) override {}
};

// Walks the real player through its controls along the street graph to every site and to the shop, and
// checks that each arrival volume hears the player's body.
class TownWalkTest : public TownTest {
protected:
    // Turns the body towards the point and pushes the stick forward until it gets there; false when it is
    // stuck or out of time.
    bool WalkTo(const glm::vec3& target, std::string& where) {
        engine::Transform& body = *town.rig.body;
        glm::vec3 lastProgress = body.position();
        double sinceProgress = 0.0;
        for (double t = 0.0; t < 120.0; t += world.FrameSeconds()) {
            const glm::vec3 d{target.x - body.position().x, 0.0f, target.z - body.position().z};
            // Height is ignored and 0.6 m is near enough. Because this check comes before the
            // step, a walker already there returns true without moving, and the stick is released
            // so that it does not walk on.
            if (glm::length(d) < 0.6f) {
                town.rig.joystick->Release();
                return true;
            }
            // The aim is renewed each frame, which corrects for being pushed aside on the way. The
            // yaw puts X first in atan2: a target 5 m away along +X gives atan2(5, 0), or 90
            // degrees, and a stick pushed fully forward then leads towards it.
            body.SetEulerAngles({0.0f, glm::degrees(std::atan2(d.x, d.z)), 0.0f});
            town.rig.joystick->SetValue({0.0f, 1.0f});
            town.rig.joystick->SetSprint(true);
            world.Step();
            sinceProgress += world.FrameSeconds();
            // Progress is the straight distance from the last mark, not the path walked. A walker
            // has to get more than 1 m from that mark within 2 s, so one that jitters or circles
            // against a wall is given up on.
            if (glm::length(body.position() - lastProgress) > 1.0f) {
                lastProgress = body.position();
                sinceProgress = 0.0;
            }
            if (sinceProgress > 2.0) break;
        }
        where = "stuck at (" + std::to_string(body.position().x) + ", " + std::to_string(body.position().z) +
                ") on the way to (" + std::to_string(target.x) + ", " + std::to_string(target.z) + ")";
        return false;
    }

    // Along the graph from the nearest node to the destination's node.
    void FollowRoute(const std::string& destination) {
        const content::StreetGraph& graph = *town.streetGraph;
        content::StreetNode* from = graph.Nearest(town.rig.body->position());
        content::StreetNode* to = graph.DestinationNode(destination);
        ASSERT_NE(to, nullptr);
        std::string where;
        // The nodes are walked to in turn, because a straight line to the destination could run
        // through buildings. An ASSERT leaves only the function it stands in, so callers wrap this
        // one in ASSERT_NO_FATAL_FAILURE to stop as well.
        for (content::StreetNode* node : graph.Route(*from, *to)) {
            ASSERT_TRUE(WalkTo(node->transform().position(), where)) << where;
        }
    }

    // To the destination's node, then into its volume and back out.
    void Visit(const std::string& destination, const ArrivalRecorder& recorder, const std::string& volume) {
        SCOPED_TRACE(destination);
        ASSERT_NO_FATAL_FAILURE(FollowRoute(destination));
        content::StreetNode* to = town.streetGraph->DestinationNode(destination);
        std::string where;
        ASSERT_TRUE(WalkTo(to->arrivalPoint, where)) << where;
        world.Step(3);
        EXPECT_NE(std::find(recorder.entered.begin(), recorder.entered.end(), volume),
                  recorder.entered.end());
        // Going back to the node puts the walker on the street again, where the next route starts.
        ASSERT_TRUE(WalkTo(to->transform().position(), where)) << where;
    }
};

TEST_F(TownWalkTest, ThePlayerWalksFromTheSpawnToEverySiteAndTheShop) {
    auto& recorder = world.Create("Recorder").AddComponent<ArrivalRecorder>();
    for (auto& [name, site] : town.sites) {
        // The volumes lie under the hidden roots, so those are switched on first. Pointing each
        // receiver at the recorder sends the arrivals there in place of the site.
        site->auctionPoint->gameObject().SetActive(true);
        site->triggerObj->gameObject().GetComponent<Trigger>()->receiver = recorder.gameObject();
    }
    engine::GameObject* shopVolume = nullptr;
    for (Trigger* trigger : town.shop->gameObject().GetComponentsInChildren<Trigger>()) {
        trigger->receiver = recorder.gameObject();
        shopVolume = &trigger->gameObject();
    }
    ASSERT_NE(shopVolume, nullptr);
    world.Step(5);

    for (std::string_view name : content::kAuctionSiteNames) {
        ASSERT_NO_FATAL_FAILURE(Visit(std::string(name), recorder, "Arrival"));
        // The same volume name is looked for at each site, so an entry left from the site before
        // would let the next check pass without an arrival.
        recorder.entered.clear();
    }
    Visit("Pawn Shop", recorder, shopVolume->name());
    std::string where;
    EXPECT_TRUE(WalkTo(town.streetGraph->DestinationNode("ParkingSpot")->arrivalPoint, where)) << where;
}

TEST_F(TownWalkTest, BuildingsAndClosedUnitsStopTheWalker) {
    std::string where;
    // From the street in front of a storage unit, straight at its closed door and the block behind it.
    ASSERT_NO_FATAL_FAILURE(FollowRoute("Maple Self Storage"));
    // Failure is the expected result here. The target lies at z 20 and the body must stop beyond z
    // 32, so at least 12 m short of it.
    EXPECT_FALSE(WalkTo({25.0f, 0.0f, 20.0f}, where));
    EXPECT_GT(town.rig.body->position().z, 32.0f) << "stopped at the shutter";
}

TEST_F(TownWalkTest, WalkingIntoThePondPutsThePlayerBackOnABank) {
    const glm::vec3 pond = (content::layout::kPondMin + content::layout::kPondMax) * 0.5f;
    std::string where;
    // The first walk brings the body to 3 m off the pond's high-Z side, level with its centre in
    // X, so the bank it enters from is known.
    ASSERT_TRUE(WalkTo({pond.x, 0.0f, content::layout::kPondMax.z + 3.0f}, where)) << where;
    WalkTo({pond.x, 0.0f, pond.z}, where);
    world.StepSeconds(1.0);
    const glm::vec3 at = town.rig.body->position();
    EXPECT_GT(at.y, 0.0f) << "out of the water";
    EXPECT_NEAR(at.x, pond.x, 0.5f);
    EXPECT_GT(at.z, content::layout::kPondMax.z) << "on the bank it came from";
}

TEST_F(TownTest, SeatedFiguresTakeThePosesTheirAnimatorAsksFor) {
    AuctionPoint& site = *town.sites.begin()->second;
    site.auctionPoint->gameObject().SetActive(true);
    // The poses are asked of a figure in play, so both the site's root and the figure are switched
    // on and one step is run first.
    site.player->gameObject().SetActive(true);
    world.Step();
    engine::Animator& anim = *site.player->anim;
    engine::Transform& rightArm = *site.player->transform().Find("Torso/Right Arm");
    engine::Transform& torso = *site.player->transform().Find("Torso");
    // How high the right hand is (1 straight up, -1 hanging down) and how far the torso leans forward.
    auto hand = [&] { return (rightArm.localRotation() * glm::vec3(0, -1, 0)).y; };
    // The Z part of the turned up vector is the sine of the lean, so 0.3 is about 17 degrees and
    // 0.2 about 12. The arm's measure is a cosine taken against the torso: 0 is level and 0.8 is
    // within 37 degrees of straight up.
    auto lean = [&] { return (torso.localRotation() * glm::vec3(0, 1, 0)).z; };

    anim.SetFloat("IdleValue", 0.0f);
    world.StepSeconds(1.0);
    EXPECT_LT(hand(), -0.5f) << "hands on the lap";

    anim.SetTrigger("Point");
    world.StepSeconds(0.5);
    EXPECT_GT(hand(), 0.0f) << "the bid raises the arm";
    world.StepSeconds(1.5);
    EXPECT_LT(hand(), -0.5f) << "and it comes down again";
    // The trigger must be used up by now, or it could set off the same gesture again.
    EXPECT_FALSE(anim.IsTriggerSet("Point"));

    anim.SetTrigger("Win");
    world.StepSeconds(1.0);
    EXPECT_GT(hand(), 0.8f) << "arms up";

    anim.SetTrigger("Lose");
    world.StepSeconds(1.0);
    EXPECT_GT(lean(), 0.3f) << "slumped forward";
    // A result holds until the figure is shown again.
    world.StepSeconds(3.0);
    EXPECT_GT(lean(), 0.3f);
    // Hiding and showing the figure is what ends a result; time alone does not, as the 3 s wait
    // has just shown.
    site.player->gameObject().SetActive(false);
    site.player->gameObject().SetActive(true);
    world.StepSeconds(1.0);
    EXPECT_LT(lean(), 0.2f);
}

}  // namespace
