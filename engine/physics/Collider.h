#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderRecord;
}

// A shape that takes part in physics. Without a rigidbody on its object or a parent it is static geometry;
// with one it is part of that body. A trigger does not collide: it reports what enters and leaves it.
// Its layer is its object's layer; disabling it (SetEnabled) takes it out of the simulation.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool isTrigger);
    // The shape's centre in the object's local space.
    const glm::vec3& center() const { return m_Center; }
    void SetCenter(const glm::vec3& center);

    // The enabled rigidbody on this object or the nearest parent that has one, if any.
    Rigidbody* attachedRigidbody() const;

protected:
    Collider() = default;

    // Builds the shape for an object of the given (absolute) scale, centred on the shape's origin.
    virtual ColliderShape CreateShape(const glm::vec3& scale) const = 0;
    // Called by a subclass when its dimensions change.
    void MarkShapeChanged();
    // Reports a rejected value on the engine log.
    void ReportInvalid(const char* what) const;
    // The world it is registered with and its place there, while enabled.
    PhysicsWorld* physicsWorld() const { return m_World; }
    detail::ColliderRecord* physicsRecord() const { return m_Record; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;

    PhysicsWorld* m_World = nullptr;
    detail::ColliderRecord* m_Record = nullptr;
    bool m_IsTrigger = false;
    glm::vec3 m_Center{0.0f};
};

}  // namespace engine
