/*
 * Turns the town's layout constants into rectangles on the ground plane, and these into slabs that
 * are both drawn and solid. Street lines give the roads, and the roads' edges cut the world into a
 * grid whose remaining cells become raised blocks with the holes taken out. The pieces gather in
 * two bakers, one for the roads and one for the blocks, and each must be filled before it is baked
 * into its mesh. Markings and far meadows are drawn without a solid, while the fence is solid
 * without being drawn.
 */
#include "content/world/Ground.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/world/MeshBaker.h"
#include "content/world/TownKit.h"
#include "content/world/TownLayout.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace content {

namespace {
using namespace layout;

// A rectangle on the ground plane.
struct Area {
    float x0, z0, x1, z1;
    // Anything thinner than 1 cm counts as nothing, which drops rounding slivers. It also catches
    // rectangles that do not meet: x from 0 to 10 cut by x from 12 to 15 gives x0 = 12 and x1 =
    // 10, an extent of -2.
    bool Empty() const { return x1 - x0 < 0.01f || z1 - z0 < 0.01f; }
    bool Contains(float x, float z) const { return x > x0 && x < x1 && z > z0 && z < z1; }
};

constexpr int kGroundQueue = engine::Material::kGeometryQueue + 450;

constexpr glm::vec4 kAsphalt = Rgb(74, 78, 84);
constexpr glm::vec4 kPavement = Rgb(184, 180, 172);
constexpr glm::vec4 kPaving = Rgb(160, 150, 138);
constexpr glm::vec4 kGrass = Rgb(112, 164, 86);
constexpr glm::vec4 kFarGrass = Rgb(120, 160, 92);
constexpr glm::vec4 kLine = Rgb(236, 234, 226);
constexpr glm::vec4 kCentreLine = Rgb(238, 198, 72);
constexpr glm::vec4 kPondBed = Rgb(70, 92, 84);

std::vector<Area> Roads() {
    std::vector<Area> roads;
    for (float line : kStreetLines) {
        // The comparison is exact, so a line must be stored as precisely 0 to run to the world's
        // edge. Markings repeats this choice and has to change with it, or dashes and asphalt end
        // in different places.
        const float end = line == 0.0f ? kWorldHalfSize : kRingEnd;
        roads.push_back({line - kRoadHalfWidth, -end, line + kRoadHalfWidth, end});
        roads.push_back({-end, line - kRoadHalfWidth, end, line + kRoadHalfWidth});
    }
    return roads;
}

// The places where the ground drops to road level (the pond's hole drops further).
std::vector<Area> Holes() {
    const Area pond{kPondMin.x, kPondMin.z, kPondMax.x, kPondMax.z};
    const Area lot{kParkingLotMin.x, kParkingLotMin.z, kParkingLotMax.x, kParkingLotMax.z};
    // The forecourt's depth is taken towards lower x whatever the facing, so the rectangle fits a
    // shop that faces +X.
    const float shopOuter = kShop.front.x + kShop.facing.x * kSidewalkWidth;
    const Area forecourt{kShop.front.x - kShopForecourtDepth, kShop.front.z - kShopForecourtWidth * 0.5f,
                         shopOuter, kShop.front.z + kShopForecourtWidth * 0.5f};
    // Build picks these by position: 0 is the pond, 1 the lot and 2 the forecourt.
    return {pond, lot, forecourt};
}

// What is left of `area` outside every hole.
std::vector<Area> Subtract(const Area& area, const std::vector<Area>& holes) {
    std::vector<Area> pieces{area};
    for (const Area& hole : holes) {
        std::vector<Area> next;
        for (const Area& piece : pieces) {
            const Area cut{std::max(piece.x0, hole.x0), std::max(piece.z0, hole.z0),
                           std::min(piece.x1, hole.x1), std::min(piece.z1, hole.z1)};
            if (cut.Empty()) {
                next.push_back(piece);
                continue;
            }
            // The first two strips keep the piece's full z range and the other two fill in before
            // and after the cut, so none overlap. A 10 by 10 piece with a hole from 4 to 6 both
            // ways leaves x 0-4 and x 6-10 at full length, plus x 4-6 for z 0-4 and z 6-10.
            for (const Area& rest :
                 {Area{piece.x0, piece.z0, cut.x0, piece.z1}, Area{cut.x1, piece.z0, piece.x1, piece.z1},
                  Area{cut.x0, piece.z0, cut.x1, cut.z0}, Area{cut.x0, cut.z1, cut.x1, piece.z1}}) {
                if (!rest.Empty()) next.push_back(rest);
            }
        }
        // The next hole is cut from what this one left, so holes may overlap, and a piece wholly
        // covered simply vanishes.
        pieces = std::move(next);
    }
    return pieces;
}

class GroundBuilder {
public:
    GroundBuilder(TownKit& kit, engine::Transform& root) : m_Kit(kit), m_Root(root) {}

    // A solid slab from the ground's bottom up to `top`.
    void Slab(const Area& area, float top, const glm::vec4& color, MeshBaker& baker) {
        const glm::vec3 center{(area.x0 + area.x1) * 0.5f, (top + kGroundBottom) * 0.5f,
                               (area.z0 + area.z1) * 0.5f};
        const glm::vec3 size{area.x1 - area.x0, top - kGroundBottom, area.z1 - area.z0};
        // Drawing and collision share one centre and size. They stay aligned because Build draws
        // the mesh at zero offset under the same root that holds the solids.
        baker.Box(center, size, color);
        m_Kit.Solid(m_Root, center, size);
    }

    void Build() {
        const std::vector<Area> roads = Roads();
        const std::vector<Area> holes = Holes();
        MeshBaker roadBaker;
        for (const Area& road : roads)
            Slab(road, 0.0f, kAsphalt, roadBaker);
        Markings(roadBaker);
        // The lot and the forecourt are paved at road level; the pond has a bed.
        Slab(holes[1], 0.0f, kAsphalt, roadBaker);
        Slab(holes[2], 0.0f, kAsphalt, roadBaker);
        LotLines(roadBaker);
        // Needs kPondBottom above kGroundBottom, since a slab's height is its top minus that
        // bottom.
        Slab(holes[0], kPondBottom, kPondBed, roadBaker);
        const std::shared_ptr<engine::Material> ground = GroundMaterial();
        m_Kit.Drawn("Roads", &m_Root, roadBaker.Bake("Roads"), ground, glm::vec3(0.0f));

        MeshBaker blockBaker;
        Blocks(roads, holes, blockBaker);
        Surroundings(blockBaker);
        m_Kit.Drawn("Blocks", &m_Root, blockBaker.Bake("Blocks"), ground, glm::vec3(0.0f));
        Fence();
    }

private:
    // Painted like the rest of the town, but drawn after every opaque thing standing on it: the ground hides
    // nothing, and what stands in front of it spares its hidden pixels the shading.
    std::shared_ptr<engine::Material> GroundMaterial() {
        std::shared_ptr<engine::Material> ground = m_Kit.Material("Ground", glm::vec4(1.0f));
        ground->SetRenderQueue(kGroundQueue);
        return ground;
    }

    static bool IsRoad(const std::vector<Area>& roads, float x, float z) {
        return std::any_of(roads.begin(), roads.end(), [&](const Area& r) { return r.Contains(x, z); });
    }

    // The grid between road edges: every cell that is not road becomes a block, with a pavement along each
    // side that meets a road.
    void Blocks(const std::vector<Area>& roads, const std::vector<Area>& holes, MeshBaker& baker) {
        // One list serves both axes because a street line makes a road each way. With n lines
        // there are 2n + 2 cuts, hence 2n + 1 cells along an axis.
        std::vector<float> cuts{-kWorldHalfSize, kWorldHalfSize};
        for (float line : kStreetLines) {
            cuts.push_back(line - kRoadHalfWidth);
            cuts.push_back(line + kRoadHalfWidth);
        }
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            for (std::size_t j = 0; j + 1 < cuts.size(); ++j) {
                const Area cell{cuts[i], cuts[j], cuts[i + 1], cuts[j + 1]};
                const float cx = (cell.x0 + cell.x1) * 0.5f;
                const float cz = (cell.z0 + cell.z1) * 0.5f;
                // The middle speaks for the whole cell, which relies on roads starting and ending
                // on the cuts.
                if (IsRoad(roads, cx, cz)) continue;
                // Looks 1 m past the middle of each side, so a road must be wider than that to be
                // found. Past the world's edge there is no road, and such a side gets no pavement.
                const bool west = IsRoad(roads, cell.x0 - 1.0f, cz);
                const bool east = IsRoad(roads, cell.x1 + 1.0f, cz);
                const bool south = IsRoad(roads, cx, cell.z0 - 1.0f);
                const bool north = IsRoad(roads, cx, cell.z1 + 1.0f);
                const float w = kSidewalkWidth;
                const Area inner{cell.x0 + (west ? w : 0), cell.z0 + (south ? w : 0),
                                 cell.x1 - (east ? w : 0), cell.z1 - (north ? w : 0)};
                std::vector<Area> walks;
                // South and north walks take the full width, corners included; west and east ones
                // run only between them, so no corner is laid twice.
                if (south) walks.push_back({cell.x0, cell.z0, cell.x1, inner.z0});
                if (north) walks.push_back({cell.x0, inner.z1, cell.x1, cell.z1});
                if (west) walks.push_back({cell.x0, inner.z0, inner.x0, inner.z1});
                if (east) walks.push_back({inner.x1, inner.z0, cell.x1, inner.z1});
                for (const Area& walk : walks) {
                    for (const Area& piece : Subtract(walk, holes))
                        Slab(piece, kKerb, kPavement, baker);
                }
                const bool inTown = std::abs(cx) < kRingEnd && std::abs(cz) < kRingEnd;
                // The park is the quarter of the town where x and z are both negative. It is grass
                // like the land outside the ring, and the other blocks are paved.
                const bool park = cx < 0.0f && cz < 0.0f && inTown;
                const glm::vec4 surface = inTown && !park ? kPaving : kGrass;
                for (const Area& piece : Subtract(inner, holes))
                    Slab(piece, kKerb, surface, baker);
            }
        }
    }

    // Dashed centre lines between the crossings and zebra crossings before each of them.
    void Markings(MeshBaker& baker) {
        // Boxes of this height stand on the road's top at 0, so the paint ends 12 mm above the
        // asphalt instead of flickering in the same plane.
        constexpr float kLift = 0.012f;
        for (float line : kStreetLines) {
            const float end = line == 0.0f ? kWorldHalfSize : kRingEnd;
            for (float along = -end + 2.0f; along < end - 2.0f; along += 6.0f) {
                // `along` is where a dash starts and 1.5 m further is its middle. Dashes with
                // their middle less than 4 m from a crossing road's edge are left out, which keeps
                // the crossing itself bare.
                const bool nearCrossing = std::any_of(
                    kStreetLines.begin(), kStreetLines.end(),
                    [&](float cross) { return std::abs(along + 1.5f - cross) < kRoadHalfWidth + 4.0f; });
                if (nearCrossing) continue;
                baker.Box({line, kLift * 0.5f, along + 1.5f}, {0.18f, kLift, 3.0f}, kCentreLine);
                baker.Box({along + 1.5f, kLift * 0.5f, line}, {3.0f, kLift, 0.18f}, kCentreLine);
            }
        }
        for (float a : kStreetLines) {
            for (float b : kStreetLines) {
                for (float side : {-1.0f, 1.0f}) {
                    // The zebra's middle lies 1.6 m beyond the edge of the crossed road, so its
                    // 2.4 m stripes reach from 0.4 m to 2.8 m past that edge. Swapping x and z
                    // below paints the matching zebra on the other road.
                    const float at = b + side * (kRoadHalfWidth + 1.6f);
                    for (float stripe = -4.0f; stripe <= 4.0f; stripe += 1.0f) {
                        baker.Box({a + stripe, kLift * 0.5f, at}, {0.5f, kLift, 2.4f}, kLine);
                        baker.Box({at, kLift * 0.5f, a + stripe}, {2.4f, kLift, 0.5f}, kLine);
                    }
                }
            }
        }
    }

    // Bay lines either side of the pickup's spot and its neighbours'.
    void LotLines(MeshBaker& baker) {
        constexpr float kLift = 0.012f;
        for (int bay = -2; bay <= 1; ++bay) {
            // Lines fall at -5.25, -1.75, 1.75 and 5.25 m from the spot, bounding three bays of
            // 3.5 m with the spot in the middle one.
            const float x = kParkingSpot.x + 1.75f + 3.5f * static_cast<float>(bay);
            baker.Box({x, kLift * 0.5f, kParkingSpot.z - 0.5f}, {0.14f, kLift, 6.0f}, kLine);
        }
    }

    // Meadows beyond the town's edge, out into the haze.
    void Surroundings(MeshBaker& baker) {
        constexpr float kFar = 420.0f;
        const float e = kWorldHalfSize;
        const float h = 0.1f;
        const float mid = (kFar + e) * 0.5f;
        const float span = kFar - e;
        // The strips along z span the full width and the two along x only fill the gap between
        // them, so the corners are not doubled. Each is centred on y = 0 and 0.1 m thick, which
        // puts the grass at 0.05 m.
        baker.Box({0, h * 0.5f - 0.05f, mid}, {2 * kFar, h, span}, kFarGrass);
        baker.Box({0, h * 0.5f - 0.05f, -mid}, {2 * kFar, h, span}, kFarGrass);
        baker.Box({mid, h * 0.5f - 0.05f, 0}, {span, h, 2 * e}, kFarGrass);
        baker.Box({-mid, h * 0.5f - 0.05f, 0}, {span, h, 2 * e}, kFarGrass);
    }

    // Keeps walkers and drivers inside the town.
    void Fence() {
        const float e = kWorldHalfSize;
        for (int side = 0; side < 4; ++side) {
            const bool alongX = side < 2;
            const float sign = side % 2 == 0 ? 1.0f : -1.0f;
            // The walls are 1 m thick and centred half a metre out, so their inner faces lie
            // exactly on the world's edge. The extra 2 m of length closes the corners.
            const glm::vec3 center =
                alongX ? glm::vec3(0, 3, sign * (e + 0.5f)) : glm::vec3(sign * (e + 0.5f), 3, 0);
            const glm::vec3 size = alongX ? glm::vec3(2 * e + 2, 6, 1) : glm::vec3(1, 6, 2 * e + 2);
            m_Kit.Solid(m_Root, center, size).SetName("World Edge");
        }
    }

    TownKit& m_Kit;
    engine::Transform& m_Root;
};
}  // namespace

void BuildGround(TownKit& kit, engine::Transform& parent) {
    engine::GameObject& root = kit.Object("Ground", &parent, glm::vec3(0.0f));
    GroundBuilder(kit, root.transform()).Build();
}

}  // namespace content
