#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// Static level geometry from a triangle list: `indices` holds three vertex indices per triangle, in local
// space around `center`. It is never part of a rigidbody: under one it stays static geometry of its own.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // The indices must come in threes and name existing vertices; otherwise the mesh is left as it was.
    bool SetMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices);
    std::size_t triangleCount() const;

protected:
    ColliderShape CreateShape(const glm::vec3& scale) const override;

private:
    struct Mesh;
    std::shared_ptr<const Mesh> m_Mesh;
};

}  // namespace engine
