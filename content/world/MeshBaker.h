#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/mesh/CombineMeshes.h"
#include "engine/mesh/Mesh.h"

namespace content {

// Gathers coloured low-poly pieces (boxes, wedges, cylinders …) and bakes them into one vertex-coloured mesh,
// so a whole building or a figure's limb draws as one.
class MeshBaker {
public:
    MeshBaker();

    // An axis-aligned box from its centre and full size.
    void Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color);
    // A box turned about the vertical by `yawDegrees`.
    void Box(const glm::vec3& center, const glm::vec3& size, float yawDegrees, const glm::vec4& color);
    // The sloped prism: rises from the -Z edge to the +Z edge, turned about the vertical.
    void Wedge(const glm::vec3& center, const glm::vec3& size, float yawDegrees, const glm::vec4& color);
    // Upright round shapes, standing on `base`.
    void Cylinder(const glm::vec3& base, float radius, float height, const glm::vec4& color);
    void Cone(const glm::vec3& base, float radius, float height, const glm::vec4& color);
    void Sphere(const glm::vec3& center, float radius, const glm::vec4& color);
    // Any piece under any transform; the baker keeps its own copy.
    void Part(engine::Mesh mesh, const glm::mat4& transform, const glm::vec4& color);

    // Every later piece is placed in this frame (a building's own space); identity by default.
    void SetFrame(const glm::mat4& frame) { m_Frame = frame; }

    bool empty() const { return m_Parts.empty(); }
    std::shared_ptr<engine::Mesh> Bake(std::string name) const;

private:
    std::shared_ptr<const engine::Mesh> m_Box;
    std::shared_ptr<const engine::Mesh> m_Wedge;
    std::shared_ptr<const engine::Mesh> m_Cylinder;
    std::shared_ptr<const engine::Mesh> m_Cone;
    std::shared_ptr<const engine::Mesh> m_Sphere;
    std::vector<std::shared_ptr<const engine::Mesh>> m_Kept;
    std::vector<engine::MeshPart> m_Parts;
    glm::mat4 m_Frame{1.0f};
};

// A colour from 0-255 channels, for palettes that read like a paint chart.
constexpr glm::vec4 Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

}  // namespace content
