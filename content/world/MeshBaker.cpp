/*
 * Records pieces as a mesh pointer, a matrix and a colour, and joins them into one mesh when Bake
 * is called. The basic shapes are unit meshes shared by all bakers and stretched by their matrix,
 * while Part brings in a mesh of its own. Since the records hold raw pointers, the baker's shared
 * pointers must keep the meshes alive until baking.
 */
#include "content/world/MeshBaker.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/Primitives.h"

namespace content {

namespace {
// Applied to a point from right to left: scale, then turn, then move. Scaling first keeps the size
// along the piece's own axes, so a turned box is not skewed.
glm::mat4 Placed(const glm::vec3& at, float yawDegrees, const glm::vec3& scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    // As the transforms turn: a positive yaw swings +Z towards +X.
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, scale);
}

// The unit pieces every baker scales into place, made once for all of them.
struct UnitPieces {
    std::shared_ptr<const engine::Mesh> box = std::make_shared<engine::Mesh>(engine::MakeBox());
    std::shared_ptr<const engine::Mesh> wedge = std::make_shared<engine::Mesh>(engine::MakeWedge());
    std::shared_ptr<const engine::Mesh> cylinder =
        std::make_shared<engine::Mesh>(engine::MakeCylinder(1.0f, 1.0f, 10));
    std::shared_ptr<const engine::Mesh> cone =
        std::make_shared<engine::Mesh>(engine::MakeCone(1.0f, 1.0f, 9));
    std::shared_ptr<const engine::Mesh> sphere =
        std::make_shared<engine::Mesh>(engine::MakeSphere(1.0f, 10, 6));
};

// Built on the first call and kept until the program ends.
const UnitPieces& Pieces() {
    static const UnitPieces pieces;
    return pieces;
}
}  // namespace

MeshBaker::MeshBaker()
    : m_Box(Pieces().box),
      m_Wedge(Pieces().wedge),
      m_Cylinder(Pieces().cylinder),
      m_Cone(Pieces().cone),
      m_Sphere(Pieces().sphere) {}

void MeshBaker::Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color) {
    Box(center, size, 0.0f, color);
}

void MeshBaker::Box(const glm::vec3& center, const glm::vec3& size, float yawDegrees,
                    const glm::vec4& color) {
    // The frame is multiplied in now, so a later SetFrame leaves pieces already added where they
    // are.
    m_Parts.push_back({m_Box.get(), m_Frame * Placed(center, yawDegrees, size), color});
}

void MeshBaker::Wedge(const glm::vec3& center, const glm::vec3& size, float yawDegrees,
                      const glm::vec4& color) {
    m_Parts.push_back({m_Wedge.get(), m_Frame * Placed(center, yawDegrees, size), color});
}

void MeshBaker::Cylinder(const glm::vec3& base, float radius, float height, const glm::vec4& color) {
    // The unit cylinder is centred on its origin, so it is lifted by half its height to stand on
    // `base`: a height of 2 on y = 0 puts the centre at 1.
    m_Parts.push_back(
        {m_Cylinder.get(),
         m_Frame * Placed(base + glm::vec3(0, height * 0.5f, 0), 0.0f, {radius, height, radius}), color});
}

void MeshBaker::Cone(const glm::vec3& base, float radius, float height, const glm::vec4& color) {
    m_Parts.push_back(
        {m_Cone.get(),
         m_Frame * Placed(base + glm::vec3(0, height * 0.5f, 0), 0.0f, {radius, height, radius}), color});
}

void MeshBaker::Sphere(const glm::vec3& center, float radius, const glm::vec4& color) {
    m_Parts.push_back({m_Sphere.get(), m_Frame * Placed(center, 0.0f, glm::vec3(radius)), color});
}

void MeshBaker::Part(engine::Mesh mesh, const glm::mat4& transform, const glm::vec4& color) {
    // Holding the mesh by shared pointer keeps its address fixed when m_Kept grows, so the raw
    // pointers in m_Parts stay valid.
    m_Kept.push_back(std::make_shared<const engine::Mesh>(std::move(mesh)));
    m_Parts.push_back({m_Kept.back().get(), m_Frame * transform, color});
}

std::shared_ptr<engine::Mesh> MeshBaker::Bake(std::string name) const {
    return std::make_shared<engine::Mesh>(engine::CombineMeshes(m_Parts, std::move(name)));
}

}  // namespace content
