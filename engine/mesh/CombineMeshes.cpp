/*
 * Checks all parts first, then appends each one's transformed vertices and shifted indices to
 * shared arrays that are moved into a new mesh at the end. The first pass also sums the sizes for
 * the reservations. Because it throws before anything is built, the second pass can index
 * attributes and whole triangles without checks of its own.
 */
#include "engine/mesh/CombineMeshes.h"

#include <stdexcept>
#include <vector>

namespace engine {

namespace {
void CheckPart(const MeshPart& part, std::size_t index) {
    if (part.mesh == nullptr) {
        throw std::invalid_argument("CombineMeshes: part " + std::to_string(index) + " has no mesh");
    }
    if (std::string problem = part.mesh->Problem(); !problem.empty()) {
        throw std::invalid_argument("CombineMeshes: part " + std::to_string(index) + ": " + problem);
    }
}
}  // namespace

Mesh CombineMeshes(std::span<const MeshPart> parts, std::string name) {
    std::size_t vertexTotal = 0;
    std::size_t indexTotal = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        CheckPart(parts[i], i);
        vertexTotal += parts[i].mesh->vertexCount();
        indexTotal += parts[i].mesh->indices().size();
    }
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
    positions.reserve(vertexTotal);
    normals.reserve(vertexTotal);
    uvs.reserve(vertexTotal);
    colors.reserve(vertexTotal);
    indices.reserve(indexTotal);

    for (const MeshPart& part : parts) {
        const Mesh& mesh = *part.mesh;
        // Indices in a part count from its own first vertex; if 24 vertices are already stored,
        // its index 2 becomes 26.
        const auto base = static_cast<std::uint32_t>(positions.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
        // where the plain matrix would tilt them.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (std::size_t v = 0; v < mesh.vertexCount(); ++v) {
            positions.push_back(glm::vec3(part.transform * glm::vec4(mesh.positions()[v], 1.0f)));
            const glm::vec3 normal = mesh.normals().empty() ? glm::vec3(0, 1, 0) : mesh.normals()[v];
            const glm::vec3 moved = normalMatrix * normal;
            // A zero-length normal stays as it is, since normalizing would divide by zero.
            normals.push_back(glm::length(moved) > 0.0f ? glm::normalize(moved) : moved);
            uvs.push_back(mesh.uvs().empty() ? glm::vec2(0.0f) : mesh.uvs()[v]);
            colors.push_back(part.color * (mesh.colors().empty() ? glm::vec4(1.0f) : mesh.colors()[v]));
        }
        // A negative determinant means the transform flips the winding, as scale (-1, 1, 1) does;
        // triangle 0, 1, 2 is then written as 0, 2, 1.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0.0f;
        const std::vector<std::uint32_t>& source = mesh.indices();
        for (std::size_t i = 0; i < source.size(); i += 3) {
            indices.push_back(base + source[i]);
            indices.push_back(base + source[mirrored ? i + 2 : i + 1]);
            indices.push_back(base + source[mirrored ? i + 1 : i + 2]);
        }
    }
    Mesh combined(std::move(name));
    combined.SetPositions(std::move(positions));
    combined.SetNormals(std::move(normals));
    combined.SetUvs(std::move(uvs));
    combined.SetColors(std::move(colors));
    combined.SetIndices(std::move(indices));
    return combined;
}

}  // namespace engine
