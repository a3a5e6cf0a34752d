#pragma once

#include <span>
#include <string>

#include <glm/glm.hpp>

#include "engine/mesh/Mesh.h"

namespace engine {

// One mesh placed into a combined mesh: where it goes and the colour its vertex colours are multiplied by.
struct MeshPart {
    const Mesh* mesh = nullptr;
    glm::mat4 transform{1.0f};
    glm::vec4 color{1.0f};
};

// Bakes the parts into one mesh, so a building made of many pieces draws as one. Normals follow each
// transform (and stay unit length); a mirroring transform has its triangles turned so they still face out.
// Missing attributes get defaults: up normals, zero uvs, white. A missing or broken mesh throws
// std::invalid_argument naming the part.
Mesh CombineMeshes(std::span<const MeshPart> parts, std::string name = "Combined");

}  // namespace engine
