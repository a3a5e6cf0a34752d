/*
 * Collects polygons into parallel position, normal and uv arrays plus triangle indices, which
 * Build copies into a mesh, so the builder can go on adding faces afterwards. Both ways of adding
 * a face first drop repeated corners; AddFaceAwayFrom then only decides the winding and leaves the
 * storing to AddFace.
 */
#include "engine/mesh/FlatMeshBuilder.h"

#include <cassert>

namespace engine {

namespace {
// Compared with the length of AreaNormal, so it bounds twice the area.
constexpr float kMinimumArea = 1e-12f;

struct Corner {
    glm::vec3 position;
    glm::vec2 uv;
};

// Twice the polygon's area along its normal (Newell's sum), following the winding of the corners.
glm::vec3 AreaNormal(const std::vector<Corner>& corners) {
    glm::vec3 sum(0.0f);
    // A unit square fans into two triangles whose cross products have length 1 each, giving a sum
    // of length 2; fewer than three corners give zero.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        sum += glm::cross(corners[i].position - corners[0].position,
                          corners[i + 1].position - corners[0].position);
    return sum;
}

std::vector<Corner> DistinctCorners(std::span<const glm::vec3> positions, std::span<const glm::vec2> uvs) {
    assert(positions.size() == uvs.size());
    std::vector<Corner> corners;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Only neighbours are compared, and the first uv of a run is kept; a quad with two corners
        // at a cone's tip comes out as a triangle.
        if (!corners.empty() && corners.back().position == positions[i]) continue;
        corners.push_back(Corner{positions[i], uvs[i]});
    }
    // The outline is closed, so the last corner is also a neighbour of the first.
    while (corners.size() > 1 && corners.back().position == corners.front().position)
        corners.pop_back();
    return corners;
}
}  // namespace

void FlatMeshBuilder::AddFace(std::span<const glm::vec3> positions, std::span<const glm::vec2> uvs) {
    const std::vector<Corner> corners = DistinctCorners(positions, uvs);
    if (corners.size() < 3) return;
    const glm::vec3 areaNormal = AreaNormal(corners);
    const float area = glm::length(areaNormal);
    if (area < kMinimumArea) return;
    const glm::vec3 normal = areaNormal / area;

    const auto first = static_cast<std::uint32_t>(m_Positions.size());
    for (const Corner& corner : corners) {
        m_Positions.push_back(corner.position);
        m_Normals.push_back(normal);
        m_Uvs.push_back(corner.uv);
    }
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        m_Indices.push_back(first);
        m_Indices.push_back(first + i);
        m_Indices.push_back(first + i + 1);
    }
}

void FlatMeshBuilder::AddFaceAwayFrom(const glm::vec3& inside, std::span<const glm::vec3> positions,
                                      std::span<const glm::vec2> uvs) {
    const std::vector<Corner> corners = DistinctCorners(positions, uvs);
    if (corners.size() < 3) return;
    glm::vec3 centroid(0.0f);
    for (const Corner& corner : corners)
        centroid += corner.position;
    centroid /= static_cast<float>(corners.size());
    // A zero dot, as when `inside` lies in the face's plane, keeps the order given.
    if (glm::dot(AreaNormal(corners), centroid - inside) >= 0.0f) {
        AddFace(positions, uvs);
        return;
    }
    // Positions and uvs are reversed together, so each corner keeps its own texture coordinate.
    const std::vector<glm::vec3> reversedPositions(positions.rbegin(), positions.rend());
    const std::vector<glm::vec2> reversedUvs(uvs.rbegin(), uvs.rend());
    AddFace(reversedPositions, reversedUvs);
}

Mesh FlatMeshBuilder::Build(std::string name) const {
    Mesh mesh(std::move(name));
    mesh.SetPositions(m_Positions);
    mesh.SetNormals(m_Normals);
    mesh.SetUvs(m_Uvs);
    mesh.SetColor(glm::vec4(1.0f));
    mesh.SetIndices(m_Indices);
    return mesh;
}

}  // namespace engine
