/*
 * Places the lamps, trees and benches of the streets, the park and the woods around the town.
 * BuildStreetFurniture first sets the collision rules for the foliage layer, then runs a Furnisher
 * that takes its shared meshes from the kit and places copies of them. Street spots pass through
 * Place, which drops those that Blocked reports; the park and the woods call Tree and Bench
 * directly. All random choices come from one seeded generator, so the order of the three passes is
 * part of the layout.
 */
#include "content/world/StreetFurniture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "content/world/MeshBaker.h"
#include "content/world/TownKit.h"
#include "content/world/TownLayout.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace content {

namespace {
using namespace layout;

engine::Mesh StreetLightMesh() {
    MeshBaker lamp;
    const glm::vec4 pole = Rgb(58, 64, 72);
    lamp.Cylinder({0, 0, 0}, 0.16f, 0.4f, pole);
    lamp.Cylinder({0, 0, 0}, 0.08f, 5.4f, pole);
    lamp.Box({0, 5.35f, 0.6f}, {0.1f, 0.1f, 1.3f}, pole);
    lamp.Box({0, 5.28f, 1.2f}, {0.36f, 0.16f, 0.6f}, pole);
    // Bake hands back a pointer, and the mesh is copied out of it because these builders return
    // their mesh by value to the kit.
    return *lamp.Bake("Street Light");
}

// Kept apart from the lamp because it takes its own material. It is modelled in the lamp's frame,
// its top at 5.2 meeting the underside of the housing.
engine::Mesh LampGlassMesh() {
    MeshBaker glass;
    glass.Box({0, 5.17f, 1.2f}, {0.3f, 0.06f, 0.5f}, glm::vec4(1.0f));
    return *glass.Bake("Street Light Glass");
}

// One ball or cone of a tree's foliage, in the tree's own frame (a cone from its base up).
struct Foliage {
    // The same list feeds the drawn mesh and the crown's colliders, so a change to it moves both.
    bool cone = false;
    glm::vec3 at{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    float shade = 1.0f;
};

// The foliage of the three kinds of tree. It starts above a walker's head (2.2 m) even on the smallest
// tree (0.85 scale), so a first-person view never ends up inside the leaves.
std::vector<Foliage> TreeFoliage(int variant) {
    switch (variant % 3) {
        case 0:  // a round broadleaf
            return {{.at = {0, 3.9f, 0}, .radius = 1.7f},
                    {.at = {0.7f, 3.4f, 0.4f}, .radius = 1.1f, .shade = 0.92f},
                    {.at = {-0.6f, 3.5f, -0.5f}, .radius = 1.0f, .shade = 1.05f}};
        case 1:  // a fir of stacked cones
            return {{.cone = true, .at = {0, 2.2f, 0}, .radius = 1.8f, .height = 2.4f},
                    {.cone = true, .at = {0, 3.4f, 0}, .radius = 1.4f, .height = 2.2f},
                    {.cone = true, .at = {0, 4.6f, 0}, .radius = 0.95f, .height = 1.9f}};
        // The cone starts at the ball's middle with nearly the same radius, so the lower half of
        // the ball rounds off its base.
        default:  // a tall poplar
            return {{.at = {0, 3.6f, 0}, .radius = 1.1f},
                    {.cone = true, .at = {0, 3.6f, 0}, .radius = 1.05f, .height = 3.4f}};
    }
}

engine::Mesh TreeMesh(int variant) {
    MeshBaker tree;
    const glm::vec4 bark = Rgb(110, 80, 56);
    const std::array<glm::vec4, 3> leaves = {Rgb(76, 140, 70), Rgb(96, 156, 64), Rgb(58, 118, 74)};
    // The order of the colours must follow the cases of TreeFoliage, as both pick by variant % 3.
    const glm::vec4 leaf = leaves[static_cast<std::size_t>(variant % 3)];
    tree.Cylinder({0, 0, 0}, 0.2f, 2.4f, bark);
    for (const Foliage& part : TreeFoliage(variant)) {
        const glm::vec4 color = leaf * glm::vec4(part.shade, part.shade, part.shade, 1.0f);
        if (part.cone)
            tree.Cone(part.at, part.radius, part.height, color);
        else
            tree.Sphere(part.at, part.radius, color);
    }
    return *tree.Bake("Tree");
}

engine::Mesh BenchMesh() {
    MeshBaker bench;
    const glm::vec4 wood = Rgb(150, 104, 64);
    const glm::vec4 iron = Rgb(50, 54, 60);
    bench.Box({0, 0.45f, 0}, {1.8f, 0.06f, 0.45f}, wood);
    bench.Box({0, 0.8f, -0.22f}, {1.8f, 0.3f, 0.05f}, wood);
    for (float x : {-0.75f, 0.75f})
        bench.Box({x, 0.3f, 0}, {0.08f, 0.6f, 0.45f}, iron);
    return *bench.Bake("Bench");
}

// The places along the pavements kept free: the crossings, and the ways into every destination.
bool Blocked(const glm::vec3& at) {
    // The same lines serve as north-south and east-west streets, so every pair of them is a
    // crossing, each with a square kept clear around it.
    for (float a : kStreetLines) {
        for (float b : kStreetLines) {
            if (std::abs(at.x - a) < kRoadHalfWidth + 6.0f && std::abs(at.z - b) < kRoadHalfWidth + 6.0f)
                return true;
        }
    }
    std::vector<Frontage> ways(kSites.begin(), kSites.end());
    ways.push_back(kShop);
    ways.push_back(kParking);
    for (const Frontage& way : ways) {
        // Splits the offset from the front into a part along it and a part out towards the street.
        // With facing (0, 0, 1), across is (1, 0, 0), and an offset of (3, 0, 2) gives side 3 and
        // out 2. These are metres only while facing has unit length.
        const glm::vec3 d = at - way.front;
        const glm::vec3 across = glm::vec3(way.facing.z, 0, -way.facing.x);
        const float side = std::abs(glm::dot(d, across));
        const float out = glm::dot(d, way.facing);
        // Clears 10 m to either side of the front, from 2 m behind it to 1 m past the pavement's
        // width.
        if (side < 10.0f && out > -2.0f && out < kSidewalkWidth + 1.0f) return true;
    }
    return false;
}

class Furnisher {
public:
    Furnisher(TownKit& kit, engine::Transform& root) : m_Kit(kit), m_Root(root), m_Random(7u) {
        m_Lamp = kit.Mesh("Street Light", StreetLightMesh);
        m_LampGlass = kit.Mesh("Street Light Glass", LampGlassMesh);
        for (int i = 0; i < 3; ++i)
            m_Trees.push_back(kit.Mesh("Tree " + std::to_string(i), [i] { return TreeMesh(i); }));
        m_Bench = kit.Mesh("Bench", BenchMesh);
    }

    void Lamp(const glm::vec3& at, float yaw) {
        engine::GameObject& lamp = m_Kit.Drawn("Street Light", &m_Root, m_Lamp, m_Kit.painted(), at, yaw);
        m_Kit.Drawn("Glass", &lamp.transform(), m_LampGlass,
                    m_Kit.Material("Lamp Glass", Rgb(255, 240, 200), {0.85f, 0.75f, 0.5f}), glm::vec3(0.0f));
        // Only the lower 3 m of the pole are solid; the arm and the housing have no collider.
        m_Kit.Solid(lamp.transform(), {0, 1.5f, 0}, {0.3f, 3.0f, 0.3f});
    }

    void Tree(const glm::vec3& at, int variant, float scale) {
        engine::GameObject& tree =
            m_Kit.Drawn("Tree", &m_Root, m_Trees[static_cast<std::size_t>(variant % 3)], m_Kit.painted(), at,
                        Uniform(0, 360));
        // The colliders below are placed in the tree's own space, so this one scale sizes them
        // along with the mesh.
        tree.transform().SetLocalScale(glm::vec3(scale));
        m_Kit.Solid(tree.transform(), {0, 1.0f, 0}, {0.45f, 2.0f, 0.45f});
        // The crown is solid to the look ray, so nothing is aimed at through the leaves.
        for (const Foliage& part : TreeFoliage(variant)) {
            if (part.cone) {
                // The box inside the cone's lower half.
                const float half = part.radius * 0.6f;
                // For the fir's lowest cone, radius 1.8 and height 2.4, the box is 2.16 wide and
                // runs from 2.2 to 3.4, the cone's lower half.
                m_Kit
                    .Solid(tree.transform(), part.at + glm::vec3(0, part.height * 0.25f, 0),
                           {2 * half, part.height * 0.5f, 2 * half})
                    .SetLayer(kFoliageLayer);
            } else {
                // The sphere gets a radius but no centre, so an object of its own carries the
                // offset.
                engine::GameObject& ball = m_Kit.Object("Crown", &tree.transform(), part.at);
                ball.SetLayer(kFoliageLayer);
                ball.AddComponent<engine::SphereCollider>().SetRadius(part.radius);
            }
        }
    }

    void Bench(const glm::vec3& at, float yaw) {
        engine::GameObject& bench = m_Kit.Drawn("Bench", &m_Root, m_Bench, m_Kit.painted(), at, yaw);
        m_Kit.Solid(bench.transform(), {0, 0.45f, 0}, {1.8f, 0.9f, 0.5f});
    }

    // Lights and trees along both pavements of every street.
    void Streets() {
        const float kerbOffset = kRoadHalfWidth + 0.6f;
        for (float line : kStreetLines) {
            const float end = line == 0.0f ? kWorldHalfSize - 4.0f : kRingEnd;
            for (float along = -end; along <= end; along += 10.0f) {
                // Rounding gives a steady step number even if the repeated additions drift: the
                // first spot is 0 and gets a lamp, the next is 1 and gets a tree, and so on.
                const bool lampSpot = static_cast<int>(std::lround((along + end) / 10.0f)) % 2 == 0;
                for (float side : {-1.0f, 1.0f}) {
                    // Along a north-south street, then along an east-west one.
                    const glm::vec3 ns{line + side * kerbOffset, kKerb, along};
                    const glm::vec3 ew{along, kKerb, line + side * kerbOffset};
                    // The lamp's arm points along +Z at yaw 0, so each yaw turns it over the road:
                    // on the +X side, -90 points it to -X.
                    Place(ns, lampSpot, side > 0 ? -90.0f : 90.0f, line);
                    Place(ew, lampSpot, side > 0 ? 180.0f : 0.0f, line);
                }
            }
        }
    }

    void Park() {
        const std::vector<glm::vec3> spots = {
            {-41, kKerb, -22}, {-40, kKerb, -14}, {-34, kKerb, -10}, {-18, kKerb, -40}, {-11, kKerb, -39},
            {-11, kKerb, -30}, {-20, kKerb, -31}, {-42, kKerb, -41}, {-31, kKerb, -19}, {-15, kKerb, -24}};
        for (std::size_t i = 0; i < spots.size(); ++i)
            Tree(spots[i], static_cast<int>(i), Uniform(0.9f, 1.3f));
        Bench({-32, kKerb, -23.3f}, 180.0f);
        Bench({-22.8f, kKerb, -32.5f}, -90.0f);
    }

    // Woods beyond the houses, thinning out into the haze.
    void Outskirts() {
        for (int i = 0; i < 170; ++i) {
            const float a = Uniform(-98, 98);
            const float b = Uniform(72, 98) * (Uniform(0, 1) < 0.5f ? -1.0f : 1.0f);
            const bool alongX = Uniform(0, 1) < 0.5f;
            const glm::vec3 at = alongX ? glm::vec3(a, kKerb, b) : glm::vec3(b, kKerb, a);
            // b is at least 72 from the middle, so only a can fall in this band. It keeps the
            // strips around both axes open, such as (15, 80), and leaves about 130 of the 170
            // tries.
            if (std::abs(at.x) < 22.0f || std::abs(at.z) < 22.0f) continue;
            Tree(at, i, Uniform(1.0f, 1.7f));
        }
    }

private:
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_Random); }

    void Place(const glm::vec3& at, bool lamp, float yaw, float line) {
        if (Blocked(at)) return;
        const bool inTown = std::abs(at.x) <= kRingEnd + 3.0f && std::abs(at.z) <= kRingEnd + 3.0f;
        if (lamp) {
            Lamp(at, yaw);
        } else if (inTown || std::abs(line) < 1.0f) {
            // The kind comes from the position and takes no random draw: x 12.6 and z -40 give 27,
            // which is kind 0.
            Tree(at, static_cast<int>(std::abs(at.x + at.z)), 0.85f);
        }
    }

    TownKit& m_Kit;
    engine::Transform& m_Root;
    std::mt19937 m_Random;
    std::shared_ptr<engine::Mesh> m_Lamp;
    std::shared_ptr<engine::Mesh> m_LampGlass;
    std::vector<std::shared_ptr<engine::Mesh>> m_Trees;
    std::shared_ptr<engine::Mesh> m_Bench;
};
}  // namespace

void BuildStreetFurniture(TownKit& kit, engine::Transform& parent) {
    engine::PhysicsWorld& physics = engine::Engine::Get().physics();
    // Takes the foliage layer out of collision with every layer, itself included, so crowns stop
    // no body. This changes the physics world as a whole, so anything else put on that layer stops
    // colliding too.
    for (int layer = 0; layer < engine::LayerCollisionMatrix::kLayerCount; ++layer)
        physics.IgnoreLayerCollision(kFoliageLayer, layer);
    engine::GameObject& root = kit.Object("Street Furniture", &parent, glm::vec3(0.0f));
    Furnisher furnisher(kit, root.transform());
    furnisher.Streets();
    furnisher.Park();
    furnisher.Outskirts();
}

}  // namespace content
