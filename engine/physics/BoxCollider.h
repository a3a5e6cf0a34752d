#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths, in local units) around `center`.
class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return m_Size; }
    // Every edge must be positive.
    void SetSize(const glm::vec3& size);

protected:
    ColliderShape CreateShape(const glm::vec3& scale) const override;

private:
    glm::vec3 m_Size{1.0f};
};

}  // namespace engine
