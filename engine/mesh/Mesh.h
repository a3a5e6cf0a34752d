#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Lifetime.h"
#include "engine/mesh/Bounds.h"

namespace engine {

// Triangles to draw: vertex positions with optional normals, texture coordinates and colours (each either
// empty or one per position), and indices, three per triangle. Front faces wind clockwise seen from outside,
// so a triangle's normal is cross(b - a, c - a) in the engine's left-handed space. `version` changes with
// every edit, so a GPU copy knows when it is out of date; `lifetime` tells the copy when its mesh is gone. A
// copy of a mesh is a mesh of its own (see Lifetime).
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    const std::vector<glm::vec3>& positions() const { return m_Positions; }
    const std::vector<glm::vec3>& normals() const { return m_Normals; }
    const std::vector<glm::vec2>& uvs() const { return m_Uvs; }
    const std::vector<glm::vec4>& colors() const { return m_Colors; }
    const std::vector<std::uint32_t>& indices() const { return m_Indices; }

    // Setting the positions recomputes the bounds.
    void SetPositions(std::vector<glm::vec3> positions);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetUvs(std::vector<glm::vec2> uvs);
    void SetColors(std::vector<glm::vec4> colors);
    void SetIndices(std::vector<std::uint32_t> indices);
    // Every vertex takes the same colour.
    void SetColor(const glm::vec4& color);
    // Per-vertex normals from the triangles that use each vertex (weighted by area); on a mesh whose faces
    // share no vertices, as the flat-shaded builders make, these are the face normals.
    void RecalculateNormals();

    const Bounds& bounds() const { return m_Bounds; }
    std::size_t vertexCount() const { return m_Positions.size(); }
    std::size_t triangleCount() const { return m_Indices.size() / 3; }
    std::uint64_t version() const { return m_Version; }
    // Expires when this mesh is destroyed.
    Lifetime::Watch lifetime() const { return m_Lifetime.watch(); }

    // Why the mesh cannot be drawn (an attribute of the wrong length, an index past the vertices, a
    // triangle cut short), or empty when it can.
    std::string Problem() const;

private:
    void Touch();

    std::string m_Name;
    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Normals;
    std::vector<glm::vec2> m_Uvs;
    std::vector<glm::vec4> m_Colors;
    std::vector<std::uint32_t> m_Indices;
    Bounds m_Bounds;
    std::uint64_t m_Version;
    Lifetime m_Lifetime;
};

}  // namespace engine
