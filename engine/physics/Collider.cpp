/*
 * Keeps a collider's registration and settings in step with the physics world: enabling registers
 * it, disabling or destroying takes it out, and a change in between only marks it there.
 */
#include "engine/physics/Collider.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Finite.h"

namespace engine {

Collider::~Collider() {
    if (m_World != nullptr) m_World->Unregister(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    // Repeating a value is not reported to the world as a change.
    if (m_IsTrigger == isTrigger) return;
    m_IsTrigger = isTrigger;
    if (m_World != nullptr) m_World->MarkChanged(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    if (!detail::IsFinite(center)) {
        ReportInvalid("center");
        return;
    }
    m_Center = center;
    MarkShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return m_World != nullptr ? m_World->FindAttachedRigidbody(*this) : nullptr;
}

void Collider::MarkShapeChanged() {
    if (m_World != nullptr) m_World->MarkChanged(*this);
}

// typeid on the object gives its real class, so an error from a BoxCollider names that class
// although the text is built here.
void Collider::ReportInvalid(const char* what) const {
    gameObject().scene().world().log().Error(DottedTypeName(typeid(*this)) + " on '" + gameObject().name() +
                                             "': invalid " + what + ", kept the previous value");
}

void Collider::OnEnable() {
    // With no current world the collider is enabled but not registered.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider::OnDisable() {
    if (m_World != nullptr) m_World->Unregister(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->ReleaseDestroyed(*this);
}

}  // namespace engine
