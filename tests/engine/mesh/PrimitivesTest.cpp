/*
 * Checks the shape builders against sizes, triangle counts and volumes worked out separately from
 * them. Each PrimitiveCase carries a function that makes a shape and the figures expected of it,
 * and one parameterised test runs the same checks on all of them. FacetedVolume supplies the
 * volumes of the rounded shapes, whose flat facets hold less than the true sphere or capsule. The
 * flat plane encloses nothing and is tested separately, as are the sizes that must be refused.
 */
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/mesh/Primitives.h"
#include "tests/engine/mesh/MeshChecks.h"

using engine::Mesh;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A faceted round shape is a stack of frustums of regular polygons; this is their volume, for a profile of
// (ring radius, height) points on arcs of `radius` around the given centre heights.
float FacetedVolume(float radius, std::initializer_list<std::pair<float, float>> arcs, int rings,
                    int segments) {
    // Runs from the lowest point to the highest. Each arc is a quarter turn and adds rings + 1
    // points, both ends included.
    std::vector<glm::vec2> profile;
    for (const auto& [centre, fromAngle] : arcs) {
        for (int ring = 0; ring <= rings; ++ring) {
            // Starting at minus a quarter turn, the arc climbs from the bottom pole to the widest
            // ring; starting at 0, it climbs from there to the top pole.
            const float angle = fromAngle + kPi * 0.5f * static_cast<float>(ring) / static_cast<float>(rings);
            profile.emplace_back(radius * std::cos(angle), centre + radius * std::sin(angle));
        }
    }
    // A regular polygon with n corners on a circle of radius r has area n/2 sin(2 pi / n) r^2.
    // This is the part without r^2, which is 3 for 12 segments.
    const float polygonFactor =
        static_cast<float>(segments) * 0.5f * std::sin(2.0f * kPi / static_cast<float>(segments));
    float volume = 0.0f;
    // Written as i + 1 < size so that the unsigned arithmetic cannot wrap round on an empty
    // profile.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        // At a pole the cosine should be 0 but rounding can leave it slightly negative, so the
        // radius is held at 0.
        const float r1 = std::max(profile[i].x, 0.0f), r2 = std::max(profile[i + 1].x, 0.0f);
        // The volume of a frustum from its two end radii. With one radius at 0 it becomes a cone,
        // which covers the facets that meet at a pole.
        volume += (profile[i + 1].y - profile[i].y) / 3.0f * polygonFactor * (r1 * r1 + r1 * r2 + r2 * r2);
    }
    return volume;
}

// Both arcs share the centre height 0, so the widest ring appears twice; the slice between the
// copies has no height and adds nothing. Three rings for each quarter match the 6 used over the
// whole sphere below.
const float kSphereVolume = FacetedVolume(0.5f, {{0.0f, -kPi * 0.5f}, {0.0f, 0.0f}}, 3, 12);
// A capsule of height 2 and radius 0.5 has its cap centres at -0.5 and 0.5. The step from one arc
// to the next is then the straight part, adding 3 x 0.25 x 1 = 0.75.
const float kCapsuleVolume = FacetedVolume(0.5f, {{-0.5f, -kPi * 0.5f}, {0.5f, 0.0f}}, 3, 12);

struct PrimitiveCase {
    std::string name;
    std::function<Mesh()> make;
    // Fixes how the surface is divided as well as its shape. The sphere has 12 triangles at each
    // pole and four bands of 24 between them, 120 in all; the capsule's straight part adds one
    // more band, making 144.
    std::size_t triangles;
    glm::vec3 boundsMin;
    glm::vec3 boundsMax;
    glm::vec3 inside;  // a point inside the shape that every face looks away from
    // The box gives 1 x 2 x 3 = 6 and the wedge half of 2 x 1 x 3. With the polygon area of 3 r^2,
    // the cylinder holds 0.75 and the cone a third of that.
    float volume;      // exact for the flat-sided shapes
    float volumeTolerance;
};

// Prints the shape's name for a failing case instead of the bytes of the whole struct.
void PrintTo(const PrimitiveCase& shape, std::ostream* out) {
    *out << shape.name;
}

class PrimitivesTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitivesTest, IsAClosedFlatShadedShapeOfTheRightSizeFacingOutwards) {
    const PrimitiveCase& shape = GetParam();
    const Mesh mesh = shape.make();
    // Has to stop the test on failure, because the checks below use the indices to read positions
    // without testing their range.
    ASSERT_EQ(mesh.Problem(), "");
    EXPECT_EQ(mesh.triangleCount(), shape.triangles);
    EXPECT_EQ(mesh.uvs().size(), mesh.vertexCount());
    EXPECT_EQ(mesh.colors().size(), mesh.vertexCount());
    testing_support::ExpectVec3Near(mesh.bounds().min, shape.boundsMin, 1e-5f);
    testing_support::ExpectVec3Near(mesh.bounds().max, shape.boundsMax, 1e-5f);
    testing_support::ExpectFlatNormalsFollowWinding(mesh);
    testing_support::ExpectFacesLookAwayFrom(mesh, shape.inside);
    // A missing or reversed triangle changes this sum unless its plane passes through the origin,
    // so the volume also tests that the surface is closed.
    EXPECT_NEAR(testing_support::SignedVolume(mesh), shape.volume, shape.volumeTolerance);
}

// Round shapes with 12 segments: their polygon has area 12/2 r^2 sin(30 degrees) = 3 r^2.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitivesTest,
                         testing::Values(PrimitiveCase{"Box",
                                                       [] {
                                                           // Three different sizes, so that exchanged axes
                                                           // would show in the bounds, which are half of each
                                                           // size to either side of the origin.
                                                           return engine::MakeBox({1, 2, 3});
                                                       },
                                                       12,
                                                       {-0.5f, -1, -1.5f},
                                                       {0.5f, 1, 1.5f},
                                                       {0, 0, 0},
                                                       6.0f,
                                                       1e-4f},
                                         PrimitiveCase{"Wedge",
                                                       [] {
                                                           return engine::MakeWedge({2, 1, 3});
                                                       },
                                                       8,
                                                       {-1, -0.5f, -1.5f},
                                                       {1, 0.5f, 1.5f},
                                                       {0, -0.2f, 0.5f},
                                                       3.0f,
                                                       1e-4f},
                                         PrimitiveCase{"Cylinder",
                                                       [] { return engine::MakeCylinder(0.5f, 1.0f, 12); },
                                                       48,
                                                       {-0.5f, -0.5f, -0.5f},
                                                       {0.5f, 0.5f, 0.5f},
                                                       {0, 0, 0},
                                                       0.75f,
                                                       1e-4f},
                                         PrimitiveCase{"Cone",
                                                       [] { return engine::MakeCone(0.5f, 1.0f, 12); },
                                                       24,
                                                       {-0.5f, -0.5f, -0.5f},
                                                       {0.5f, 0.5f, 0.5f},
                                                       {0, -0.2f, 0},
                                                       0.25f,
                                                       1e-4f},
                                         PrimitiveCase{"Sphere",
                                                       [] { return engine::MakeSphere(0.5f, 12, 6); },
                                                       120,
                                                       {-0.5f, -0.5f, -0.5f},
                                                       {0.5f, 0.5f, 0.5f},
                                                       {0, 0, 0},
                                                       kSphereVolume,
                                                       1e-4f},
                                         PrimitiveCase{"Capsule",
                                                       [] { return engine::MakeCapsule(0.5f, 2.0f, 12, 3); },
                                                       144,
                                                       {-0.5f, -1, -0.5f},
                                                       {0.5f, 1, 0.5f},
                                                       {0, 0, 0},
                                                       kCapsuleVolume,
                                                       1e-4f},
                                         PrimitiveCase{"CapsuleWithNoStraightPart",
                                                       [] { return engine::MakeCapsule(0.5f, 1.0f, 12, 3); },
                                                       120,
                                                       {-0.5f, -0.5f, -0.5f},
                                                       {0.5f, 0.5f, 0.5f},
                                                       {0, 0, 0},
                                                       kSphereVolume,
                                                       1e-4f}),
                         [](const testing::TestParamInfo<PrimitiveCase>& info) { return info.param.name; });

TEST(PlaneTest, IsOneSquareFacingUp) {
    // The two sizes run along x and z, and the plane lies at height 0.
    const Mesh plane = engine::MakePlane({4, 2});
    ASSERT_EQ(plane.Problem(), "");
    EXPECT_EQ(plane.triangleCount(), 2u);
    testing_support::ExpectFlatNormalsFollowWinding(plane);
    // The check before this only compares normals with the winding, and a plane facing down would
    // pass it too.
    for (const glm::vec3& normal : plane.normals())
        testing_support::ExpectVec3Near(normal, {0, 1, 0}, 1e-6f);
    testing_support::ExpectVec3Near(plane.bounds().min, {-2, 0, -1}, 1e-6f);
    testing_support::ExpectVec3Near(plane.bounds().max, {2, 0, 1}, 1e-6f);
}

// Each call has one bad argument: a zero or negative size, two segments, which enclose no area, a
// zero radius, or a single ring.
TEST(PrimitivesErrorTest, RefusesSizesAndFacetCountsThatMakeNoShape) {
    EXPECT_THROW(engine::MakeBox({0, 1, 1}), std::invalid_argument);
    EXPECT_THROW(engine::MakeWedge({1, -1, 1}), std::invalid_argument);
    EXPECT_THROW(engine::MakePlane({1, 0}), std::invalid_argument);
    EXPECT_THROW(engine::MakeCylinder(0.5f, 1.0f, 2), std::invalid_argument);
    EXPECT_THROW(engine::MakeCone(0.0f, 1.0f, 8), std::invalid_argument);
    EXPECT_THROW(engine::MakeSphere(0.5f, 8, 1), std::invalid_argument);
    try {
        // The two caps alone need 2 x 0.5 = 1.0 of height, so 0.8 is too short. Exactly 1.0 is
        // accepted and gives a sphere, as the last of the shapes above shows.
        engine::MakeCapsule(0.5f, 0.8f);
        FAIL() << "a capsule shorter than its two caps was made";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("twice the radius"), std::string::npos) << error.what();
    }
}

}  // namespace
