#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};   // points from the other collider towards this one
    float separation = 0.0f;  // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a component hears about a collision: the other collider and how the two met. Valid during the call.
struct Collision {
    Collider* collider = nullptr;    // the other collider, never null
    Rigidbody* rigidbody = nullptr;  // the body the other collider belongs to, if any
    // The other side's velocity minus this side's, before the step resolved the contact.
    glm::vec3 relativeVelocity{0.0f};
    // The impulse the step applied to this side (N s). Zero for an exit.
    glm::vec3 impulse{0.0f};
    std::vector<ContactPoint> contacts;  // empty for an exit

    GameObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace engine
