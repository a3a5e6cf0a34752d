#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/mesh/Mesh.h"

namespace engine {

// Builds a flat-shaded mesh face by face: each face gets vertices of its own carrying the face's normal,
// which gives the clean faceted low-poly look.
class FlatMeshBuilder {
public:
    // A flat polygon whose corners wind clockwise seen from outside (the front); it is fanned out from the
    // first corner. Repeated corners are dropped, and a face left with no area adds nothing.
    void AddFace(std::span<const glm::vec3> corners, std::span<const glm::vec2> uvs);
    // The same face, its winding chosen so that it faces away from `inside` (for convex shapes).
    void AddFaceAwayFrom(const glm::vec3& inside, std::span<const glm::vec3> corners,
                         std::span<const glm::vec2> uvs);

    Mesh Build(std::string name) const;

private:
    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Normals;
    std::vector<glm::vec2> m_Uvs;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace engine
