#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center`: `height` is the full length including both caps, along the local axis
// `direction` (0 = X, 1 = Y, 2 = Z). A height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
public:
    float radius() const { return m_Radius; }
    void SetRadius(float radius);  // must be positive
    float height() const { return m_Height; }
    void SetHeight(float height);  // must not be negative
    int direction() const { return m_Direction; }
    void SetDirection(int direction);  // 0, 1 or 2

protected:
    ColliderShape CreateShape(const glm::vec3& scale) const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

}  // namespace engine
