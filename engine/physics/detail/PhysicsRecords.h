#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/detail/BulletConvert.h"

namespace engine {
class Collider;
class ConfigurableJoint;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

// What a simulation object's user index says its user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct BodyRecord;

// The simulation side of one enabled collider.
struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    const LayerCollisionMatrix* layers = nullptr;
    bool neverPart = false;    // static geometry even under a rigidbody (triangle meshes)
    bool movesItself = false;  // a character controller: it counts as kinematic and is never a part

    // As resolved at the last synchronisation.
    BodyRecord* body = nullptr;  // the rigidbody it belongs to
    int layer = 0;
    bool trigger = false;

    ColliderShape shape;
    glm::vec3 shapeScale{-1.0f};  // the scale the shape was built for
    bool dirty = true;            // its place in the simulation must be made again
    bool shapeDirty = true;       // its shape too
    // Its own simulation object: static geometry, or a trigger (which follows its transform).
    std::unique_ptr<btCollisionObject> object;
    // The own object's world pose, or as a part the pose in its body's frame (before the centre of mass).
    Pose pose;

    // A solid collider of a rigidbody is a part of that body's shape; everything else has its own object.
    bool IsPart() const { return body != nullptr && !trigger; }
    bool IsStaticObject() const { return object != nullptr && body == nullptr && !movesItself; }
};

// The simulation side of one enabled rigidbody.
struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t id = 0;
    std::vector<ColliderRecord*> parts;  // by collider id; compound child i is parts[i]
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> emptyShape;
    std::unique_ptr<btRigidBody> body;
    std::uint32_t layerMask = 0;  // the layers of its parts
    bool kinematic = false;
    glm::vec3 centerOfMass{0.0f};  // in the object's unscaled local frame
    // The transform's pose as last written or read; a difference means game code moved the object.
    Pose writtenPose;
    std::optional<Pose> sweptTo;  // a kinematic move this step, written to the transform after it
    glm::vec3 velocityBeforeStep{0.0f};
    bool dirty = true;
};

// The simulation side of one enabled configurable joint.
struct JointRecord {
    ConfigurableJoint* joint = nullptr;
    std::uint64_t id = 0;
    BodyRecord* bodyA = nullptr;
    BodyRecord* bodyB = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    bool dirty = true;
    bool reportedMissingBody = false;
};

inline ColliderRecord* OwnColliderOf(const btCollisionObject& object) {
    return object.getUserIndex() == kColliderObject ? static_cast<ColliderRecord*>(object.getUserPointer())
                                                    : nullptr;
}

inline BodyRecord* BodyOf(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyObject ? static_cast<BodyRecord*>(object.getUserPointer()) : nullptr;
}

// The collider a contact or hit on `object` names: its own collider, or the body's part `childIndex`.
inline ColliderRecord* ColliderOf(const btCollisionObject& object, int childIndex) {
    if (ColliderRecord* own = OwnColliderOf(object)) return own;
    const BodyRecord* body = BodyOf(object);
    if (body == nullptr || body->parts.empty()) return nullptr;
    if (!body->compound) return body->parts.front();
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body->parts.size()) return nullptr;
    return body->parts[static_cast<std::size_t>(childIndex)];
}

}  // namespace engine::detail
