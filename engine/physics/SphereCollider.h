#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`. The largest axis of the object's scale scales the radius.
class SphereCollider : public Collider {
public:
    float radius() const { return m_Radius; }
    // Must be positive.
    void SetRadius(float radius);

protected:
    ColliderShape CreateShape(const glm::vec3& scale) const override;

private:
    float m_Radius = 0.5f;
};

}  // namespace engine
