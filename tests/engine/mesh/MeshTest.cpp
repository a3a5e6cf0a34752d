/*
 * Checks the mesh's own bookkeeping: its report of inconsistent data, version numbers, bounds and
 * recalculated normals, plus the transforming of a Bounds. Most tests start from the small valid
 * mesh made by Triangle, change one thing and look at what the mesh then reports.
 */
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/Bounds.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/Primitives.h"
#include "tests/engine/mesh/MeshChecks.h"

using engine::Mesh;

namespace {

// Has three vertices and no normals, texture coordinates or colours. Problem accepts that, so
// attributes count as wrong only when present in the wrong number.
Mesh Triangle() {
    Mesh mesh("triangle");
    mesh.SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetIndices({0, 1, 2});
    return mesh;
}

struct BrokenMeshCase {
    // Also becomes part of the test's name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*breakIt)(Mesh&);
    const char* mentions;
};

void PrintTo(const BrokenMeshCase& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenMeshTest : public testing::TestWithParam<BrokenMeshCase> {};

TEST_P(BrokenMeshTest, ProblemNamesTheMeshAndWhatIsWrong) {
    Mesh mesh = Triangle();
    // Shows that the mesh was valid beforehand, so whatever is reported next comes from breakIt.
    ASSERT_EQ(mesh.Problem(), "");
    GetParam().breakIt(mesh);
    const std::string problem = mesh.Problem();
    EXPECT_NE(problem.find("'triangle'"), std::string::npos) << problem;
    EXPECT_NE(problem.find(GetParam().mentions), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMeshTest,
    testing::Values(BrokenMeshCase{"NormalsShort",
                                   [](Mesh& m) {
                                       m.SetNormals({{0, 0, -1}});
                                   },
                                   "normals has 1"},
                    BrokenMeshCase{"UvsLong", [](Mesh& m) { m.SetUvs(std::vector<glm::vec2>(4)); },
                                   "uvs has 4"},
                    BrokenMeshCase{"ColorsShort", [](Mesh& m) { m.SetColors(std::vector<glm::vec4>(2)); },
                                   "colors has 2"},
                    BrokenMeshCase{"TriangleCutShort",
                                   [](Mesh& m) {
                                       // Four indices make one triangle with one left over.
                                       m.SetIndices({0, 1, 2, 0});
                                   },
                                   "whole triangles"},
                    BrokenMeshCase{"IndexPastTheVertices",
                                   [](Mesh& m) {
                                       // The vertices are numbered 0 to 2, so 3 is the first index
                                       // out of range.
                                       m.SetIndices({0, 1, 3});
                                   },
                                   "index 3"}),
    [](const testing::TestParamInfo<BrokenMeshCase>& info) { return info.param.name; });

// The two meshes have the same contents, so versions cannot be derived from contents or counted
// separately for each mesh.
TEST(MeshTest, EveryEditGetsAVersionNoOtherMeshHas) {
    Mesh first = Triangle();
    Mesh second = Triangle();
    EXPECT_NE(first.version(), second.version());
    const auto before = first.version();
    first.SetColor(glm::vec4(1.0f));
    EXPECT_NE(first.version(), before);
    EXPECT_NE(first.version(), second.version());
}

TEST(MeshTest, BoundsFollowThePositions) {
    Mesh mesh = Triangle();
    testing_support::ExpectVec3Near(mesh.bounds().max, {1, 1, 0}, 0.0f);
    // The second set of positions must replace the old bounds, not widen them. Each corner mixes
    // vertices: the minimum takes x from the first vertex and y from the second.
    mesh.SetPositions({{-2, 3, 1}, {4, -1, 0}, {0, 0, 5}});
    testing_support::ExpectVec3Near(mesh.bounds().min, {-2, -1, 0}, 0.0f);
    testing_support::ExpectVec3Near(mesh.bounds().max, {4, 3, 5}, 0.0f);
}

TEST(MeshTest, RecalculatedNormalsOfAFlatMeshAreItsFaceNormals) {
    Mesh box = engine::MakeBox();
    // Clears the normals MakeBox supplied, so that the check below can pass only on recalculated
    // ones. No vertex is shared between differently facing sides, so nothing is averaged across an
    // edge.
    box.SetNormals({});
    box.RecalculateNormals();
    testing_support::ExpectFlatNormalsFollowWinding(box);
}

TEST(BoundsTest, RotatedBoxGrowsToHoldItsCorners) {
    const engine::Bounds unit{glm::vec3(-0.5f), glm::vec3(0.5f)};
    const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(10, 0, 0)),
                                         glm::radians(45.0f), glm::vec3(0, 1, 0));
    const engine::Bounds moved = unit.Transformed(turned);
    // A corner at (0.5, 0.5) in the ground plane lies 0.7071 from the centre, and the 45 degree
    // turn brings it onto an axis. Around x = 10 the box therefore spans 9.293 to 10.707, while
    // its height is unchanged.
    const float half = std::sqrt(0.5f);
    testing_support::ExpectVec3Near(moved.min, {10 - half, -0.5f, -half}, 1e-5f);
    testing_support::ExpectVec3Near(moved.max, {10 + half, 0.5f, half}, 1e-5f);
}

}  // namespace
