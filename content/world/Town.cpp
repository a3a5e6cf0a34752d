/*
 * Puts the whole town into a scene and returns refs to the pieces the game wires up later. The
 * scenery, the sites, the shop and the parking lot hang under one "Town" object and go through a
 * single TownKit, so equal looks share their materials and meshes. The street graph is laid from
 * the same layout values: its nodes are added first and then joined by where they lie. The player
 * rig comes last and is built straight into the scene.
 */
#include "content/world/Town.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/player/PlayerRig.h"
#include "content/world/AuctionSiteBuilder.h"
#include "content/world/Buildings.h"
#include "content/world/Ground.h"
#include "content/world/ParkingLot.h"
#include "content/world/PawnShopBuilder.h"
#include "content/world/Pond.h"
#include "content/world/SeatedFigure.h"
#include "content/world/StreetFurniture.h"
#include "content/world/StreetGraph.h"
#include "content/world/StreetRouter.h"
#include "content/world/TownKit.h"
#include "content/world/TownLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/auction/AuctionPoint.h"
#include "game/common/PlayerManager.h"
#include "game/shop/ShopManager.h"

namespace content {

namespace {
using namespace layout;

// A late-morning sky over the town, with a haze that swallows the far edge of the world.
void SetTheSky() {
    engine::RenderSettings& settings = engine::Engine::Get().renderer().settings();
    settings.skyColor = {0.56f, 0.74f, 0.93f};
    settings.ambientColor = {0.46f, 0.48f, 0.55f};
    settings.fogMode = engine::FogMode::Linear;
    settings.fogColor = {0.74f, 0.83f, 0.93f};
    // Linear haze: nothing is tinted nearer than the start, everything is at the end, and halfway,
    // at 117.5, the mix is half. The haze colour is close to the sky's, so distant shapes fade
    // into it.
    settings.fogStart = 45.0f;
    settings.fogEnd = 190.0f;
}

void BuildSun(TownKit& kit, engine::Transform& parent) {
    engine::GameObject& sun = kit.Object("Sun", &parent, glm::vec3(0.0f));
    sun.transform().SetLocalEulerAngles({48.0f, -38.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.SetColor({1.0f, 0.95f, 0.86f});
    light.SetIntensity(1.05f);
}

// The accent colours of the sites' signs and paint.
constexpr std::array<glm::vec4, 6> kAccents = {
    glm::vec4(0.82f, 0.34f, 0.2f, 1), glm::vec4(0.2f, 0.5f, 0.78f, 1),  glm::vec4(0.86f, 0.62f, 0.12f, 1),
    glm::vec4(0.3f, 0.62f, 0.36f, 1), glm::vec4(0.56f, 0.34f, 0.7f, 1), glm::vec4(0.82f, 0.24f, 0.32f, 1)};

// A world point at a destination's arrival volume, off its frontage.
glm::vec3 ArrivalOf(const Frontage& frontage, float depth) {
    // The facing points out to the street, so subtracting it goes into the plot: a front at z = 10
    // facing +z with a depth of 4 gives z = 6.
    glm::vec3 point = frontage.front - frontage.facing * depth;
    point.y = 0.0f;
    return point;
}

// Collects the waypoints and then links them. Add every node first and call Connect once at the
// end: a node added later would stay unlinked, and a second Connect would append every link again.
class GraphBuilder {
public:
    GraphBuilder(TownKit& kit, engine::Transform& parent) : m_Kit(kit) {
        engine::GameObject& root = kit.Object("StreetGraph", &parent, glm::vec3(0.0f));
        m_Root = &root.transform();
        m_Graph = &root.AddComponent<StreetGraph>();
        // The same sum StreetPointBefore steps out from a frontage, so it spans from the centre
        // line to the pavement's inner edge.
        m_Graph->streetHalfWidth = kRoadHalfWidth + kSidewalkWidth;
        // The way-marker's arrows follow these streets.
        root.AddComponent<StreetRouter>();
    }

    void Add(const glm::vec3& at, StreetNodeKind kind, std::string destination = {},
             const glm::vec3& arrival = glm::vec3(0.0f)) {
        // The size before the append is the new node's index, so "Node 0" is nodes[0].
        const std::string name = "Node " + std::to_string(m_Graph->nodes.size());
        engine::GameObject& object = m_Kit.Object(name, m_Root, {at.x, 0.0f, at.z});
        auto& node = object.AddComponent<StreetNode>();
        node.kind = kind;
        node.destination = std::move(destination);
        node.arrivalPoint = arrival;
        m_Graph->nodes.emplace_back(node);
    }

    // Joins the nodes along each street's centre line, each to the next one along it.
    StreetGraph& Connect() {
        // The root and the town both sit unturned at the origin, so the positions given to Add are
        // also world positions. A street at a fixed x is ordered along z (axis 2), one at a fixed
        // z along x (axis 0). A crossing passes both tests and so ties the two streets together;
        // the half metre absorbs rounding.
        for (float line : kStreetLines) {
            Join([line](const glm::vec3& p) { return std::abs(p.x - line) < 0.5f; }, 2);
            Join([line](const glm::vec3& p) { return std::abs(p.z - line) < 0.5f; }, 0);
        }
        return *m_Graph;
    }

private:
    template <class OnStreet>
    void Join(OnStreet onStreet, int alongAxis) {
        std::vector<StreetNode*> street;
        for (const auto& ref : m_Graph->nodes) {
            if (onStreet(ref->transform().position())) street.push_back(ref.Get());
        }
        // Without the sort, links would follow the order of adding and jump over nodes. Nodes at
        // -40, 25 and 0 become -40, 0, 25, which links -40 with 0 and 0 with 25, but not -40 with
        // 25.
        std::sort(street.begin(), street.end(), [alongAxis](StreetNode* a, StreetNode* b) {
            return a->transform().position()[alongAxis] < b->transform().position()[alongAxis];
        });
        // Writing i + 1 < size keeps an empty street from wrapping the unsigned count. Each pair
        // is linked both ways because Route follows only a node's own neighbours.
        for (std::size_t i = 0; i + 1 < street.size(); ++i) {
            street[i]->neighbours.emplace_back(street[i + 1]);
            street[i + 1]->neighbours.emplace_back(street[i]);
        }
    }

    TownKit& m_Kit;
    engine::Transform* m_Root = nullptr;
    StreetGraph* m_Graph = nullptr;
};
}  // namespace

TownSites BuildTown(engine::Scene& scene) {
    SetTheSky();
    TownKit kit(scene);
    engine::GameObject& town = kit.Object("Town", nullptr, glm::vec3(0.0f));
    BuildSun(kit, town.transform());
    BuildGround(kit, town.transform());
    BuildBuildings(kit, town.transform());
    BuildStreetFurniture(kit, town.transform());
    BuildPond(kit, town.transform());

    TownSites sites;
    const FigureKit figures;
    engine::GameObject& siteRoot = kit.Object("Auction Sites", &town.transform(), glm::vec3(0.0f));
    for (std::size_t i = 0; i < kSites.size(); ++i) {
        const UnitKind kind = i == 0 ? UnitKind::ShippingContainer : UnitKind::RollUpShutter;
        // Gives 3, 4, 5 bidders and then starts over at 3.
        const int bidders = 3 + static_cast<int>(i % 3);
        // The accents are indexed by site, so a further site needs a further colour.
        AuctionPoint& point =
            BuildAuctionSite(kit, figures, siteRoot.transform(), kSites[i], kind, bidders, kAccents[i]);
        // The graph's nodes carry this same name as their destination, so one name finds both the
        // site and the way to it.
        sites.sites.emplace(std::string(kSites[i].name), point);
    }
    sites.shop = BuildPawnShop(kit, town.transform());
    sites.parkingSpot = BuildParkingLot(kit, town.transform());

    GraphBuilder graph(kit, town.transform());
    // The same lines serve both directions, so there is a crossing at every pairing of them.
    for (float x : kStreetLines) {
        for (float z : kStreetLines)
            graph.Add({x, 0, z}, StreetNodeKind::Crossing);
    }
    for (const Frontage& site : kSites) {
        graph.Add(StreetPointBefore(site), StreetNodeKind::SiteEntrance, std::string(site.name),
                  ArrivalOf(site, kSiteArrivalPoint.z));
    }
    graph.Add(StreetPointBefore(kShop), StreetNodeKind::ShopEntrance, std::string(kShop.name),
              ArrivalOf(kShop, kShopArrivalPoint.z));
    // The arrival point is not taken off the frontage here: it shares the parking spot's x and
    // lies 3.5 short of the lot's far z edge.
    graph.Add(StreetPointBefore(kParking), StreetNodeKind::Parking, std::string(kParking.name),
              {kParkingSpot.x, 0.0f, kParkingLotMax.z - 3.5f});
    sites.streetGraph = graph.Connect();

    sites.rig = BuildPlayerRig(scene, kPlayerSpawn, kPlayerSpawnYaw);
    sites.player = sites.rig.manager;
    return sites;
}

}  // namespace content
