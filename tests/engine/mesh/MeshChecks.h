#pragma once

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/mesh/Mesh.h"

namespace testing_support {

inline void ExpectVec3Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

template <class Visit>
void ForEachTriangle(const engine::Mesh& mesh, Visit visit) {
    const auto& indices = mesh.indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        visit(indices[i], indices[i + 1], indices[i + 2]);
}

// Every corner of a triangle carries the triangle's own normal, cross(b - a, c - a): flat shading, and the
// winding the renderer culls by.
inline void ExpectFlatNormalsFollowWinding(const engine::Mesh& mesh) {
    ASSERT_EQ(mesh.normals().size(), mesh.vertexCount());
    int wrong = 0;
    ForEachTriangle(mesh, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh.positions();
        const glm::vec3 face = glm::normalize(glm::cross(p[b] - p[a], p[c] - p[a]));
        for (std::uint32_t corner : {a, b, c}) {
            if (glm::length(mesh.normals()[corner] - face) > 1e-4f) ++wrong;
        }
    });
    EXPECT_EQ(wrong, 0) << "corners whose normal is not their triangle's";
}

inline void ExpectFacesLookAwayFrom(const engine::Mesh& mesh, const glm::vec3& inside) {
    int inward = 0;
    ForEachTriangle(mesh, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh.positions();
        const glm::vec3 centroid = (p[a] + p[b] + p[c]) / 3.0f;
        if (glm::dot(mesh.normals()[a], centroid - inside) <= 0.0f) ++inward;
    });
    EXPECT_EQ(inward, 0) << "triangles facing inwards";
}

// The volume a closed surface holds: positive when its triangles' normals, cross(b - a, c - a), point out.
inline float SignedVolume(const engine::Mesh& mesh) {
    double volume = 0.0;
    ForEachTriangle(mesh, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh.positions();
        volume += glm::dot(glm::dvec3(p[a]), glm::cross(glm::dvec3(p[b]), glm::dvec3(p[c]))) / 6.0;
    });
    return static_cast<float>(volume);
}

}  // namespace testing_support
