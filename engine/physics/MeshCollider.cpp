/*
 * Turns a triangle list into a Bullet triangle tree that is built once and reused at any scale.
 * SetMesh checks and copies the input, then swaps in a new Mesh; CreateShape wraps its tree in a
 * light scaled shape. The Mesh travels with that shape as a shared resource, so shapes made
 * earlier keep their data after the mesh is replaced.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/Finite.h"

namespace engine {

// The triangles and the tree Bullet builds over them once; every scale shares it.
struct MeshCollider::Mesh {
    // Bullet keeps pointers into these arrays, so they must not be resized once the shape exists.
    // Members are destroyed in reverse order, so the shape goes before the data it reads.
    std::vector<btScalar> vertices;  // x, y, z per vertex
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

bool MeshCollider::SetMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices) {
    // With 4 vertices, {0, 1, 3} passes, {0, 1, 4} fails on range and {0, 1} on count. An empty
    // list is valid and clears the geometry.
    bool valid = indices.size() % 3 == 0;
    for (const std::uint32_t index : indices)
        valid = valid && index < vertices.size();
    for (const glm::vec3& vertex : vertices)
        valid = valid && detail::IsFinite(vertex);
    if (!valid) {
        ReportInvalid("mesh (indices must come in threes and name existing vertices)");
        return false;
    }
    auto mesh = std::make_shared<Mesh>();
    if (!indices.empty()) {
        for (const glm::vec3& vertex : vertices)
            mesh->vertices.insert(mesh->vertices.end(), {vertex.x, vertex.y, vertex.z});
        mesh->indices.assign(indices.begin(), indices.end());
        mesh->triangles = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), mesh->indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(vertices.size()), mesh->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
        mesh->shape = std::make_unique<btBvhTriangleMeshShape>(mesh->triangles.get(), true);
    }
    m_Mesh = std::move(mesh);
    MarkShapeChanged();
    return true;
}

std::size_t MeshCollider::triangleCount() const {
    return m_Mesh ? m_Mesh->indices.size() / 3 : 0;
}

ColliderShape MeshCollider::CreateShape(const glm::vec3& scale) const {
    if (!m_Mesh || !m_Mesh->shape) return {};
    return ColliderShape(
        std::make_unique<btScaledBvhTriangleMeshShape>(m_Mesh->shape.get(), detail::ToBullet(scale)), m_Mesh);
}

}  // namespace engine
