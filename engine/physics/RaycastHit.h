#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { Collide, Ignore };

// Whether a query may report this collider.
using ColliderFilter = std::function<bool(const Collider&)>;

// The nearest collider a ray met. The pointers stay valid until the collider is destroyed.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    Transform* transform = nullptr;  // the collider's transform
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
