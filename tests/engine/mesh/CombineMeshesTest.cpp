/*
 * Checks that CombineMeshes joins several placed and coloured parts into one valid mesh. The tests
 * look at where each part's vertices and indices land, whether normals and winding stay right
 * under awkward transforms, what fills in for attributes a part lacks, and how a bad part is
 * refused. Problem is asserted empty before elements are read by index, because a broken result
 * could make those reads run past the end.
 */
#include <array>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/CombineMeshes.h"
#include "engine/mesh/Primitives.h"
#include "tests/engine/mesh/MeshChecks.h"

using engine::Mesh;
using engine::MeshPart;

namespace {

// Parts refer to their mesh by address, so a mesh must outlive the parts made from it.
const Mesh kBox = engine::MakeBox();

TEST(CombineMeshesTest, PlacesEachPartWithItsColourAfterTheOnesBefore) {
    const glm::mat4 right = glm::translate(glm::mat4(1.0f), glm::vec3(3, 0, 0));
    const std::array<MeshPart, 2> parts{MeshPart{&kBox, glm::mat4(1.0f), {1, 0, 0, 1}},
                                        MeshPart{&kBox, right, {0, 0.5f, 1, 1}}};
    const Mesh combined = engine::CombineMeshes(parts, "pair");
    ASSERT_EQ(combined.Problem(), "");
    EXPECT_EQ(combined.name(), "pair");
    EXPECT_EQ(combined.vertexCount(), 2 * kBox.vertexCount());
    EXPECT_EQ(combined.triangleCount(), 2 * kBox.triangleCount());
    // The second part's vertices follow all of the first's, so this is its first vertex and also
    // the amount added to each of its indices.
    const std::size_t second = kBox.vertexCount();
    testing_support::ExpectVec3Near(combined.positions()[second], kBox.positions()[0] + glm::vec3(3, 0, 0),
                                    1e-6f);
    EXPECT_EQ(combined.indices()[kBox.indices().size()], kBox.indices()[0] + second);
    EXPECT_EQ(combined.colors()[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(combined.colors()[second], glm::vec4(0, 0.5f, 1, 1));
    testing_support::ExpectVec3Near(combined.bounds().min, {-0.5f, -0.5f, -0.5f}, 1e-6f);
    // The box reaches 0.5 from its centre, and the second one is moved 3 along x, giving 3.5.
    testing_support::ExpectVec3Near(combined.bounds().max, {3.5f, 0.5f, 0.5f}, 1e-6f);
}

// The parameter is the transform given to the single part.
class CombineTransformTest : public testing::TestWithParam<glm::mat4> {};

// Rotated, stretched and mirrored parts still have unit face normals that follow their winding and point
// out, and the volume they hold is the transform's scale of it.
TEST_P(CombineTransformTest, NormalsAndWindingSurviveTheTransform) {
    const glm::mat4 transform = GetParam();
    const Mesh wedge = engine::MakeWedge({1, 1, 2});
    const std::array<MeshPart, 1> parts{MeshPart{&wedge, transform}};
    const Mesh combined = engine::CombineMeshes(parts);
    testing_support::ExpectFlatNormalsFollowWinding(combined);
    // The reference point goes through the same transform as the wedge, so it stays inside
    // wherever the wedge ends up.
    const glm::vec3 inside = glm::vec3(transform * glm::vec4(0, -0.2f, 0.3f, 1));
    testing_support::ExpectFacesLookAwayFrom(combined, inside);
    // The determinant is negative for a single mirroring, yet the signed volume must stay
    // positive, which holds only if the winding was turned round. Scaling by (-2, -1, 1.5) gives
    // 3, so the wedge's volume of 1 becomes 3.
    EXPECT_NEAR(testing_support::SignedVolume(combined),
                testing_support::SignedVolume(wedge) * std::abs(glm::determinant(glm::mat3(transform))),
                1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, CombineTransformTest,
    testing::Values(glm::rotate(glm::mat4(1.0f), glm::radians(40.0f), glm::normalize(glm::vec3(1, 2, 0))),
                    glm::scale(glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 1, 0)),
                               glm::vec3(3, 1, 0.5f)),
                    glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, 2, 0)), glm::vec3(-1, 1, 1)),
                    glm::scale(glm::mat4(1.0f), glm::vec3(-2, -1, 1.5f))));

TEST(CombineMeshesTest, MissingAttributesGetDefaults) {
    // Has positions and indices only. The combined mesh takes its colour from the part and its
    // texture coordinates as zero.
    Mesh bare("bare");
    bare.SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    bare.SetIndices({0, 1, 2});
    const std::array<MeshPart, 1> parts{MeshPart{&bare, glm::mat4(1.0f), {0.5f, 0.5f, 0.5f, 1}}};
    const Mesh combined = engine::CombineMeshes(parts);
    ASSERT_EQ(combined.Problem(), "");
    EXPECT_EQ(combined.colors()[2], glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(combined.uvs()[2], glm::vec2(0.0f));
}

TEST(CombineMeshesTest, MissingOrBrokenPartIsRefusedByNumber) {
    Mesh broken("broken");
    broken.SetPositions({{0, 0, 0}});
    // Index 7 points past the single vertex. Parts are numbered from 0, so the second one is
    // reported as part 1.
    broken.SetIndices({0, 0, 7});
    const std::array<MeshPart, 2> withBroken{MeshPart{&kBox}, MeshPart{&broken}};
    try {
        engine::CombineMeshes(withBroken);
        FAIL() << "a broken part was combined";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("part 1"), std::string::npos) << message;
        EXPECT_NE(message.find("'broken'"), std::string::npos) << message;
    }
    // A part that was given no mesh at all.
    const std::array<MeshPart, 1> empty{MeshPart{}};
    EXPECT_THROW(engine::CombineMeshes(empty), std::invalid_argument);
}

}  // namespace
