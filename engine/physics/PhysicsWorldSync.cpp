// Keeping the simulation in step with the components: what was added, removed or edited, where game code
// moved things, forces, and the poses the step produced.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Logger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/PhysicsRecords.h"

namespace engine {

namespace {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::JointRecord;
using detail::Pose;
using detail::ToBullet;
using detail::ToGlm;

// Both sides' friction multiply: this gives 0.6 between two objects.
constexpr float kFriction = 0.7746f;
// Bullet lets a body fall asleep after its linear and angular speeds have both stayed below these
// thresholds for a while.
constexpr float kLinearSleepThreshold = 0.1f;
constexpr float kAngularSleepThreshold = 0.1f;

// The pose of the collider's centre, not of its object. Scale moves the centre through
// TransformPoint but is not part of the pose; CreateShape receives it separately.
Pose WorldPoseOf(const Collider& collider) {
    const Transform& transform = collider.transform();
    const glm::vec3 center = collider.center();
    const glm::vec3 position =
        center == glm::vec3(0.0f) ? transform.position() : transform.TransformPoint(center);
    return {position, transform.rotation()};
}

Pose ObjectPoseOf(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

// A part's pose in its body's frame (the body object's position and rotation, without scale).
Pose PartPoseIn(const Pose& bodyPose, const Collider& part) {
    // For a unit quaternion the conjugate is the inverse. A body at (10, 0, 0) without rotation
    // and a part at (10, 2, 0) give the local position (0, 2, 0). Normalising keeps rounding from
    // building up in the product.
    const Pose world = WorldPoseOf(part);
    const glm::quat inverse = glm::conjugate(bodyPose.rotation);
    return {inverse * (world.position - bodyPose.position), glm::normalize(inverse * world.rotation)};
}

// Bullet places a body by its centre of mass, the components by their object's origin. An
// unrotated object at height 1 with its centre of mass 0.5 above the origin is placed at 1.5.
// WriteBackPoses does the reverse.
btTransform BodyTransform(const Pose& objectPose, const glm::vec3& centerOfMass) {
    return btTransform(ToBullet(objectPose.rotation),
                       ToBullet(objectPose.position + objectPose.rotation * centerOfMass));
}

// Mirroring does not change a shape's size, so a scale of -2 counts as 2 and flipping the sign
// alone causes no rebuild.
glm::vec3 AbsoluteScale(const Transform& transform) {
    return glm::abs(transform.lossyScale());
}

// The volume of the box around the shape, used as a weight for the centre of mass. It is an
// estimate: a sphere of radius 1 counts as about 8, not 4.19.
float ShapeVolume(const btCollisionShape& shape) {
    btVector3 low;
    btVector3 high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 extent = high - low;
    return extent.x() * extent.y() * extent.z();
}

// Bullet multiplies movement by these factors per axis: 0 freezes the axis, 1 leaves it free.
btVector3 AxisFactors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return {HasConstraint(constraints, x) ? 0.0f : 1.0f, HasConstraint(constraints, y) ? 0.0f : 1.0f,
            HasConstraint(constraints, z) ? 0.0f : 1.0f};
}

// Bodies resting against `object` would sleep on after it moved or went.
void WakeBodiesTouching(btCollisionDispatcher& dispatcher, const btCollisionObject& object) {
    // Contacts are looked up in the dispatcher's manifolds, so this has to run before the object
    // is removed from the world, which drops them. activate() without force leaves static and
    // kinematic objects as they are.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = manifold->getBody0() == &object   ? manifold->getBody1()
                                         : manifold->getBody1() == &object ? manifold->getBody0()
                                                                           : nullptr;
        if (other != nullptr) const_cast<btCollisionObject*>(other)->activate();
    }
}

}  // namespace

// Searches from the transform itself up through its parents, so the nearest rigidbody wins when
// they are nested.
detail::BodyRecord* PhysicsWorld::FindBody(const Transform& transform) const {
    for (const Transform* at = &transform; at != nullptr; at = at->parent()) {
        if (auto found = m_BodyByTransform.find(at); found != m_BodyByTransform.end()) return found->second;
    }
    return nullptr;
}

// Brings the simulation up to date in a fixed order: attachments are resolved first because they
// decide what is dirty, then dirty objects are rebuilt, and poses are pushed last, onto objects
// that exist. StructureOnly leaves out the poses and, when nothing is marked, does no work.
void PhysicsWorld::Synchronize(SyncMode mode) {
    if (m_LayersChanged) {
        // Pairs are filtered when they form: everything is added again under the new matrix.
        for (const auto& collider : m_Colliders)
            collider->dirty = true;
        for (const auto& body : m_Bodies)
            body->dirty = true;
        m_LayersChanged = false;
        m_StructureDirty = true;
    }
    if (mode == SyncMode::Everything || m_StructureDirty) ResolveAttachments(mode);
    if (m_StructureDirty) RebuildDirty();
    m_StructureDirty = false;
    if (mode == SyncMode::Everything) PushPoses();
}

// Compares each collider with what its record last saw and marks the differences for RebuildDirty.
// Scale, layer, trigger setting and parent are found by comparison here, so their changes need no
// notice from the component.
void PhysicsWorld::ResolveAttachments(SyncMode mode) {
    for (const auto& record : m_Colliders) {
        ColliderRecord& collider = *record;
        const Collider& component = *collider.collider;
        BodyRecord* body = collider.neverPart ? nullptr : FindBody(component.transform());
        const int layer = component.gameObject().layer();
        const bool trigger = component.isTrigger();
        if (AbsoluteScale(component.transform()) != collider.shapeScale) collider.shapeDirty = true;
        bool changed = collider.dirty || collider.shapeDirty || body != collider.body ||
                       layer != collider.layer || trigger != collider.trigger;
        // A part on a child object may have moved against its body.
        if (!changed && mode == SyncMode::Everything && collider.IsPart() &&
            &component.transform() != &collider.body->rigidbody->transform()) {
            changed =
                PartPoseIn(ObjectPoseOf(collider.body->rigidbody->transform()), component) != collider.pose;
        }
        if (!changed) continue;
        // Has to come before the new values are stored: the body the collider is leaving must be
        // rebuilt without it. The same test after the assignments marks the body it joins.
        if (collider.IsPart()) collider.body->dirty = true;
        collider.body = body;
        collider.layer = layer;
        collider.trigger = trigger;
        collider.dirty = true;
        if (collider.IsPart()) collider.body->dirty = true;
        m_StructureDirty = true;
    }
}

// The order follows who points to whom. Bodies, joints and own objects are taken out before any
// shape is replaced, because Bullet holds plain pointers to the shapes. Building runs the other
// way: shapes, bodies, own objects, then joints, which need finished bodies.
void PhysicsWorld::RebuildDirty() {
    for (const auto& body : m_Bodies) {
        if (body->dirty) RemoveBody(*body);
    }
    for (const auto& joint : m_Joints) {
        if (joint->dirty) RemoveJoint(*joint);
    }
    for (const auto& record : m_Colliders) {
        ColliderRecord& collider = *record;
        if (!collider.dirty) continue;
        RemoveOwnObject(collider);
        if (collider.shapeDirty) {
            const glm::vec3 scale = AbsoluteScale(collider.collider->transform());
            collider.shape = collider.collider->CreateShape(scale);
            // CreateShape may yield no shape, and such a collider stays out of the simulation.
            // Otherwise the pointer leads from the shape back to its record.
            if (collider.shape.shape) collider.shape.shape->setUserPointer(&collider);
            collider.shapeScale = scale;
            collider.shapeDirty = false;
        }
    }
    for (const auto& body : m_Bodies) {
        if (body->dirty) body->parts.clear();
    }
    // Parts without a shape are left out, which is why BuildBody can use each part's shape
    // unchecked. Going through m_Colliders keeps the parts in instance-id order.
    for (const auto& collider : m_Colliders) {
        if (collider->IsPart() && collider->body->dirty && collider->shape.shape)
            collider->body->parts.push_back(collider.get());
    }
    for (const auto& body : m_Bodies) {
        if (body->dirty) BuildBody(*body);
    }
    for (const auto& collider : m_Colliders) {
        if (!collider->dirty) continue;
        if (!collider->IsPart()) BuildOwnObject(*collider);
        collider->dirty = false;
    }
    // Covers joints whose constraint was just removed and those still waiting for a body.
    for (const auto& joint : m_Joints) {
        if (!joint->constraint) BuildJoint(*joint);
    }
}

// Takes the body out of the simulation and leaves the record dirty, so RebuildDirty can build it
// again. Without a simulated body there is nothing more to do.
void PhysicsWorld::RemoveBody(BodyRecord& record) {
    record.dirty = true;
    if (!record.body) return;
    // A constraint refers to both of its bodies, so joints have to go before either body is
    // destroyed.
    for (const auto& joint : m_Joints) {
        if (joint->bodyA == &record || joint->bodyB == &record) RemoveJoint(*joint);
    }
    Rigidbody& rigidbody = *record.rigidbody;
    // Saves the motion for BuildBody to restore, so a rebuild in mid-flight does not stop the
    // body. The record's flag is tested, as it says how the body was built even if the component
    // has been changed since.
    if (!record.kinematic) {
        rigidbody.m_Velocity = ToGlm(record.body->getLinearVelocity());
        rigidbody.m_AngularVelocity = ToGlm(record.body->getAngularVelocity());
    }
    WakeBodiesTouching(m_Scene->dispatcher(), *record.body);
    m_Scene->world().removeRigidBody(record.body.get());
    // The body points to the compound shape, so it is destroyed first.
    record.body.reset();
    record.compound.reset();
}

// Builds a body from the parts RebuildDirty has gathered: their poses and centre of mass, then the
// shape, then the Bullet body with its settings. The old body must already have been removed.
void PhysicsWorld::BuildBody(BodyRecord& record) {
    Rigidbody& rigidbody = *record.rigidbody;
    const Pose objectPose = ObjectPoseOf(rigidbody.transform());

    // The parts' poses in the body frame, and the centre of mass between them by volume.
    std::vector<float> volumes;
    glm::vec3 weighted{0.0f};
    float totalVolume = 0.0f;
    record.layerMask = 0;
    for (ColliderRecord* part : record.parts) {
        part->pose = PartPoseIn(objectPose, *part->collider);
        volumes.push_back(ShapeVolume(*part->shape.shape));
        weighted += part->pose.position * volumes.back();
        totalVolume += volumes.back();
        record.layerMask |= LayerMask::Of(part->layer);
    }
    // Two parts of equal volume at x = 0 and x = 2 put the centre of mass at x = 1. Without volume
    // it falls back to the object's origin, which also avoids dividing by zero.
    record.centerOfMass = totalVolume > 0.0f ? weighted / totalVolume : glm::vec3(0.0f);

    btCollisionShape* shape = nullptr;
    // A lone part needs no compound if it is not turned against the body. Its offset is covered by
    // using its position as the centre of mass, but a rotation has no such place to go. The
    // absolute value is taken because q and -q are the same rotation; the tolerance allows about
    // 0.16 degrees.
    const bool single =
        record.parts.size() == 1 && std::abs(record.parts.front()->pose.rotation.w) > 1.0f - 1e-6f;
    if (record.parts.empty()) {
        if (!record.emptyShape) record.emptyShape = std::make_unique<btEmptyShape>();
        shape = record.emptyShape.get();
    } else if (single) {
        shape = record.parts.front()->shape.shape.get();
        record.centerOfMass = record.parts.front()->pose.position;
    } else {
        record.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(record.parts.size()));
        for (ColliderRecord* part : record.parts) {
            // Children are placed relative to the centre of mass, because that is the origin of
            // Bullet's body frame.
            const btTransform local(ToBullet(part->pose.rotation),
                                    ToBullet(part->pose.position - record.centerOfMass));
            record.compound->addChildShape(local, part->shape.shape.get());
        }
        shape = record.compound.get();
    }

    record.kinematic = rigidbody.isKinematic();
    // Bullet treats zero mass as immovable, which a kinematic body requires.
    const float mass = record.kinematic ? 0.0f : rigidbody.mass();
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    // An empty shape cannot work out an inertia. It stays zero for a body without parts, and
    // Bullet then does not turn that body in response to torque.
    if (!record.kinematic && !record.parts.empty()) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = BodyTransform(objectPose, record.centerOfMass);
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kLinearSleepThreshold;
    info.m_angularSleepingThreshold = kAngularSleepThreshold;
    record.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *record.body;
    body.setUserIndex(detail::kBodyObject);
    body.setUserPointer(&record);
    if (record.kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Has to be set before addRigidBody, which gives the world's gravity to any dynamic body
        // without this flag.
        if (!rigidbody.useGravity()) {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
        }
        const RigidbodyConstraints constraints = rigidbody.constraints();
        body.setLinearFactor(AxisFactors(constraints, RigidbodyConstraints::FreezePositionX,
                                         RigidbodyConstraints::FreezePositionY,
                                         RigidbodyConstraints::FreezePositionZ));
        body.setAngularFactor(AxisFactors(constraints, RigidbodyConstraints::FreezeRotationX,
                                          RigidbodyConstraints::FreezeRotationY,
                                          RigidbodyConstraints::FreezeRotationZ));
        // The velocities kept by the component, including those RemoveBody saved from the previous
        // body.
        body.setLinearVelocity(ToBullet(rigidbody.m_Velocity));
        body.setAngularVelocity(ToBullet(rigidbody.m_AngularVelocity));
    }
    m_Scene->world().addRigidBody(&body);
    // The simulation now matches the transform, so PushPoses will not take the body for one that
    // game code moved.
    record.writtenPose = objectPose;
    record.dirty = false;
}

void PhysicsWorld::RemoveOwnObject(ColliderRecord& collider) {
    if (!collider.object) return;
    // Nothing rests on a trigger, so removing one wakes no one.
    if (!collider.trigger) WakeBodiesTouching(m_Scene->dispatcher(), *collider.object);
    m_Scene->world().removeCollisionObject(collider.object.get());
    collider.object.reset();
}

// Gives a collider that is not part of a body its own collision object. Without a shape there is
// nothing to add.
void PhysicsWorld::BuildOwnObject(ColliderRecord& collider) {
    if (!collider.shape.shape) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape.shape.get());
    collider.pose = WorldPoseOf(*collider.collider);
    object->setWorldTransform(ToBullet(collider.pose));
    // Keeps the previous pose equal to the current one, so placing the object does not look like a
    // movement.
    object->setInterpolationWorldTransform(object->getWorldTransform());
    object->setFriction(kFriction);
    object->setUserIndex(detail::kColliderObject);
    object->setUserPointer(&collider);
    // A collider can have a body and still get its own object here when it is not one of the
    // body's parts. It then follows that body and counts as moving.
    const bool moves = collider.body != nullptr || collider.movesItself;
    int flags = moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // What moves is tested every step; static geometry only when something awake is near.
    object->forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    m_Scene->world().addCollisionObject(object.get());
    collider.object = std::move(object);
}

// Also called by RemoveBody while the body still exists, so both ends can be woken: a body held up
// by the joint would otherwise stay asleep in mid-air. The constraint leaves the world before it
// is destroyed.
void PhysicsWorld::RemoveJoint(JointRecord& joint) {
    joint.dirty = true;
    if (!joint.constraint) return;
    m_Scene->world().removeConstraint(joint.constraint.get());
    if (joint.bodyA != nullptr && joint.bodyA->body) joint.bodyA->body->activate(true);
    if (joint.bodyB != nullptr && joint.bodyB->body) joint.bodyB->body->activate(true);
    joint.constraint.reset();
    joint.bodyA = nullptr;
    joint.bodyB = nullptr;
}

// Carries over transforms that game code moved since the last push. Unchanged poses are skipped,
// since pushing them would wake resting bodies for nothing.
void PhysicsWorld::PushPoses() {
    btDiscreteDynamicsWorld& world = m_Scene->world();
    for (const auto& record : m_Colliders) {
        ColliderRecord& collider = *record;
        if (!collider.object) continue;
        const Pose pose = WorldPoseOf(*collider.collider);
        if (pose == collider.pose) continue;
        collider.pose = pose;
        collider.object->setWorldTransform(ToBullet(pose));
        collider.object->setInterpolationWorldTransform(collider.object->getWorldTransform());
        world.updateSingleAabb(collider.object.get());
        if (collider.IsStaticObject()) {
            // Wakes the bodies in contact at the old place; the manifolds still describe the
            // contacts from before the move.
            WakeBodiesTouching(m_Scene->dispatcher(), *collider.object);
            // Tested this step against what sleeps around it; it goes back to sleep after.
            collider.object->activate(true);
        }
    }
    for (const auto& record : m_Bodies) {
        BodyRecord& body = *record;
        if (!body.body) continue;
        Rigidbody& rigidbody = *body.rigidbody;
        const Pose now = ObjectPoseOf(rigidbody.transform());
        Pose target = now;
        // Targets are used once. One that is set replaces that half of the pose, and the other
        // half stays as the transform has it.
        const bool moved = rigidbody.m_MoveTarget || rigidbody.m_RotateTarget;
        if (rigidbody.m_MoveTarget) target.position = *rigidbody.m_MoveTarget;
        if (rigidbody.m_RotateTarget) target.rotation = *rigidbody.m_RotateTarget;
        rigidbody.m_MoveTarget.reset();
        rigidbody.m_RotateTarget.reset();
        if (!moved && now == body.writtenPose) continue;

        const btTransform placed = BodyTransform(target, body.centerOfMass);
        body.body->setWorldTransform(placed);
        // A requested kinematic move keeps the old interpolation pose, so Bullet sees a sweep that
        // can push things. writtenPose stays too, as ApplyForces measures the velocity from it.
        // The transform follows in WriteBackPoses.
        if (body.kinematic && moved) {
            // Bullet gives a kinematic body the velocity of its move from the last pose.
            body.sweptTo = target;
        } else {
            // Here the body is placed outright: with both poses equal, the jump produces no
            // velocity from the distance covered.
            body.body->setInterpolationWorldTransform(placed);
            body.body->updateInertiaTensor();
            body.writtenPose = now;
        }
        body.body->activate(true);
        world.updateSingleAabb(body.body.get());
    }
}

// Turns what was gathered in m_Pending into velocity changes for one step and then clears it. `dt`
// must not be zero, since kinematic velocities are divided by it.
void PhysicsWorld::ApplyForces(float dt) {
    for (const auto& record : m_Bodies) {
        BodyRecord& body = *record;
        if (!body.body) continue;
        Rigidbody& rigidbody = *body.rigidbody;
        if (body.kinematic) {
            rigidbody.m_Pending = {};
            // A kinematic body swept from x = 1 to x = 1.1 in 0.02 s moves at 5 units per second.
            // Without a sweep it counts as standing still.
            body.velocityBeforeStep =
                body.sweptTo ? (body.sweptTo->position - body.writtenPose.position) / dt : glm::vec3(0.0f);
            continue;
        }
        btRigidBody& simulated = *body.body;
        const Rigidbody::PendingForces& pending = rigidbody.m_Pending;
        // Everything is expressed as an impulse, which Bullet divides by the mass. A force of 10
        // over 0.02 s adds 0.2. A velocity change of 3 on a mass of 2 adds 6 and comes out as 3
        // again.
        const glm::vec3 linear = pending.force * dt + pending.impulse +
                                 (pending.acceleration * dt + pending.velocityChange) * rigidbody.mass();
        const glm::vec3 angularImpulse = pending.torque * dt + pending.angularImpulse;
        const glm::vec3 angularChange = pending.angularAcceleration * dt + pending.angularVelocityChange;
        if (linear != glm::vec3(0.0f) || angularImpulse != glm::vec3(0.0f) ||
            angularChange != glm::vec3(0.0f)) {
            simulated.applyCentralImpulse(ToBullet(linear));
            simulated.applyTorqueImpulse(ToBullet(angularImpulse));
            // This change is independent of inertia, so it is added to the velocity directly. That
            // bypasses the factor Bullet applies to impulses, and frozen axes have to be masked by
            // hand.
            simulated.setAngularVelocity(simulated.getAngularVelocity() +
                                         ToBullet(angularChange) * simulated.getAngularFactor());
            simulated.activate(true);
        }
        rigidbody.m_Pending = {};
        if (simulated.isActive()) {
            // Dividing slows the body without ever reversing it, however large the drag. A drag of
            // 0.5 at 0.02 s divides the speed by 1.01.
            simulated.setLinearVelocity(simulated.getLinearVelocity() / (1.0f + dt * rigidbody.drag()));
            simulated.setAngularVelocity(simulated.getAngularVelocity() /
                                         (1.0f + dt * rigidbody.angularDrag()));
        }
        // Taken after forces and drag but before the simulation advances, so it does not include
        // the effect of collisions in this step.
        body.velocityBeforeStep = ToGlm(simulated.getLinearVelocity());
    }
}

// Run after the simulation has advanced. Kinematic bodies take the pose they were swept to,
// dynamic ones the pose the simulation computed.
void PhysicsWorld::WriteBackPoses() {
    for (const auto& record : m_Colliders) {
        // Static geometry moved this step goes back to sleep.
        if (record->IsStaticObject() && record->object->getActivationState() != ISLAND_SLEEPING) {
            record->object->forceActivationState(ISLAND_SLEEPING);
        }
    }
    for (const auto& record : m_Bodies) {
        BodyRecord& body = *record;
        if (!body.body) continue;
        Transform& transform = body.rigidbody->transform();
        if (body.kinematic) {
            if (!body.sweptTo) continue;
            transform.SetPosition(body.sweptTo->position);
            transform.SetRotation(body.sweptTo->rotation);
            // Cleared so that the next step does not take the finished move for a new one.
            body.sweptTo.reset();
        } else {
            if (!body.body->isActive()) continue;  // asleep: it did not move
            const btTransform& placed = body.body->getWorldTransform();
            const glm::quat rotation = ToGlm(placed.getRotation());
            // Undoes BodyTransform: from the centre of mass back to the object's origin, using the
            // new rotation.
            transform.SetPosition(ToGlm(placed.getOrigin()) - rotation * body.centerOfMass);
            transform.SetRotation(rotation);
        }
        // Read back from the transform because setting a world pose under a parent can round it.
        // PushPoses compares exactly and would otherwise see a move that nobody made.
        body.writtenPose = ObjectPoseOf(transform);
    }
}

// Lets a query see components added, removed or edited since the step, without picking up moved
// transforms.
void PhysicsWorld::FlushQueries() {
    Synchronize(SyncMode::StructureOnly);
    if (m_AabbsStale) {
        // The step moved the bodies after it last measured them.
        m_Scene->world().updateAabbs();
        m_AabbsStale = false;
    }
}

// Also pushes moved transforms, then measures the bounds again so that the next query finds
// objects in their new places. A sweep started here stays pending until WriteBackPoses completes
// it.
void PhysicsWorld::SyncTransforms() {
    Synchronize(SyncMode::Everything);
    m_Scene->world().updateAabbs();
    m_AabbsStale = false;
}

}  // namespace engine
