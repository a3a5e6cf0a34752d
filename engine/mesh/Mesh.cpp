/*
 * Holds mesh data as separate arrays whose setters each take a fresh version and check nothing;
 * Problem is where lengths and indices are compared with one another, so the arrays may disagree
 * while a mesh is being filled. Positions have to be set before SetColor or RecalculateNormals,
 * which size their output from them.
 */
#include "engine/mesh/Mesh.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::uint64_t NextVersion() {
    // One counter serves all meshes, so each call returns a different number, from whichever
    // thread; relaxed order is enough because no other data is published through it.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

template <class T>
std::string LengthProblem(const char* what, const std::vector<T>& attribute, std::size_t vertexCount) {
    // An empty attribute counts as absent, not as too short.
    if (attribute.empty() || attribute.size() == vertexCount) return {};
    return std::string(what) + " has " + std::to_string(attribute.size()) + " entries for " +
           std::to_string(vertexCount) + " vertices";
}
}  // namespace

Mesh::Mesh(std::string name) : m_Name(std::move(name)), m_Version(NextVersion()) {}

void Mesh::Touch() {
    m_Version = NextVersion();
}

void Mesh::SetPositions(std::vector<glm::vec3> positions) {
    m_Positions = std::move(positions);
    // Reads the member, since the parameter has just been moved from.
    m_Bounds = Bounds::Around(m_Positions);
    Touch();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    m_Normals = std::move(normals);
    Touch();
}

void Mesh::SetUvs(std::vector<glm::vec2> uvs) {
    m_Uvs = std::move(uvs);
    Touch();
}

void Mesh::SetColors(std::vector<glm::vec4> colors) {
    m_Colors = std::move(colors);
    Touch();
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices) {
    m_Indices = std::move(indices);
    Touch();
}

void Mesh::SetColor(const glm::vec4& color) {
    m_Colors.assign(m_Positions.size(), color);
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> normals(m_Positions.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < m_Indices.size(); i += 3) {
        const std::uint32_t a = m_Indices[i], b = m_Indices[i + 1], c = m_Indices[i + 2];
        // A triangle pointing past the vertices is skipped here; Problem is what reports it.
        if (std::max({a, b, c}) >= m_Positions.size()) continue;
        // Twice the triangle's area along its normal: bigger faces weigh more.
        const glm::vec3 weighted =
            glm::cross(m_Positions[b] - m_Positions[a], m_Positions[c] - m_Positions[a]);
        // A triangle of area 2 adds a vector of length 4, one of area 0.5 a vector of length 1.
        for (std::uint32_t corner : {a, b, c})
            normals[corner] += weighted;
    }
    for (glm::vec3& normal : normals) {
        const float length = glm::length(normal);
        // Vertices without a triangle, or whose triangles cancel out, get the up direction.
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    m_Normals = std::move(normals);
    Touch();
}

std::string Mesh::Problem() const {
    // Attributes are checked before indices, and the first problem found is the only one returned.
    const std::size_t count = m_Positions.size();
    for (std::string problem :
         {LengthProblem("normals", m_Normals, count), LengthProblem("uvs", m_Uvs, count),
          LengthProblem("colors", m_Colors, count)}) {
        if (!problem.empty()) return "mesh '" + m_Name + "': " + problem;
    }
    if (m_Indices.size() % 3 != 0) {
        return "mesh '" + m_Name + "': " + std::to_string(m_Indices.size()) +
               " indices do not make whole triangles";
    }
    const auto beyond = std::find_if(m_Indices.begin(), m_Indices.end(),
                                     [count](std::uint32_t index) { return index >= count; });
    if (beyond != m_Indices.end()) {
        return "mesh '" + m_Name + "': index " + std::to_string(*beyond) + " at position " +
               std::to_string(beyond - m_Indices.begin()) + " is past its " + std::to_string(count) +
               " vertices";
    }
    return {};
}

}  // namespace engine
