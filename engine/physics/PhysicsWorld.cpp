/*
 * Keeps colliders, rigidbodies and joints matched with a Bullet simulation. Components register,
 * unregister and report changes; additions and edits just update records and set m_StructureDirty,
 * and the rebuilding waits for a sync. Removals take effect in Bullet at once, because it would
 * otherwise hold pointers to things that are going away. Step syncs, simulates, writes poses back
 * and collects contact events, then delivers them as callbacks. A component and its record point
 * at each other, so the component's handles are cleared whenever its record goes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PhysicsRecords.h"

namespace engine {

namespace {

PhysicsWorld* s_Current = nullptr;

// Records stay sorted by instance id: new components have the highest ids, so this is nearly always a push.
template <class Record>
void InsertById(std::vector<std::unique_ptr<Record>>& records, std::unique_ptr<Record> record) {
    // With ids 2, 5, 9, a new 7 goes in before 9 and a new 12 at the end.
    auto at = std::upper_bound(records.begin(), records.end(), record->id,
                               [](std::uint64_t id, const std::unique_ptr<Record>& r) { return id < r->id; });
    records.insert(at, std::move(record));
}

// The list owns its records, so this frees the record and the caller's pointer dangles afterwards.
template <class Record>
void EraseRecord(std::vector<std::unique_ptr<Record>>& records, const Record* record) {
    std::erase_if(records, [record](const std::unique_ptr<Record>& r) { return r.get() == record; });
}

// A collision event holds one view per side and `side` picks the receiver's; a trigger event
// passes just the other collider.
void Send(GameObject& target, const detail::ContactEvent& event, std::size_t side, Collider& other) {
    World& world = target.scene().world();
    switch (event.type) {
        case detail::ContactEventType::TriggerEnter:
            world.SendTriggerEnter(target, other);
            break;
        case detail::ContactEventType::TriggerExit:
            world.SendTriggerExit(target, other);
            break;
        case detail::ContactEventType::CollisionEnter:
            world.SendCollisionEnter(target, event.collisions[side]);
            break;
        case detail::ContactEventType::CollisionExit:
            world.SendCollisionExit(target, event.collisions[side]);
            break;
    }
}

// Tells one side of a pair: the collider's object, then its rigidbody's object when that is another one.
// Everything is looked up again before each call, since a callback may destroy things.
void DeliverSide(const detail::ContactEvent& event, std::size_t side) {
    const detail::ContactSide& self = event.pair.sides[side];
    const detail::ContactSide& other = event.pair.sides[1 - side];
    Collider* selfCollider = self.collider.Get();
    Collider* otherCollider = other.collider.Get();
    if (selfCollider == nullptr || otherCollider == nullptr) return;
    // Kept for the address comparison below. The callback in Send may destroy the object, so this
    // pointer must not be dereferenced afterwards.
    const GameObject* colliderObject = &selfCollider->gameObject();
    Send(selfCollider->gameObject(), event, side, *otherCollider);

    GameObject* bodyObject = self.bodyObject.Get();
    otherCollider = other.collider.Get();
    if (bodyObject != nullptr && bodyObject != colliderObject && otherCollider != nullptr) {
        Send(*bodyObject, event, side, *otherCollider);
    }
}

void Deliver(const std::vector<detail::ContactEvent>& events) {
    for (const detail::ContactEvent& event : events) {
        DeliverSide(event, 0);
        DeliverSide(event, 1);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Logger& log)
    : m_Log(log),
      m_Scene(std::make_unique<detail::BulletScene>(m_Layers)),
      m_Contacts(std::make_unique<detail::ContactTracker>()) {
    assert(s_Current == nullptr && "only one physics world runs at a time");
    s_Current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // The simulation objects go before the Bullet world that refers to them; components keep no handles.
    for (const auto& joint : m_Joints) {
        // Joints go first because they refer to bodies, then bodies because they refer to the
        // colliders' shapes.
        RemoveJoint(*joint);
        // A joint that outlives the world finds m_World null and skips its own Unregister call.
        joint->joint->m_World = nullptr;
        joint->joint->m_Record = nullptr;
    }
    for (const auto& body : m_Bodies) {
        RemoveBody(*body);
        body->rigidbody->m_World = nullptr;
        body->rigidbody->m_Record = nullptr;
    }
    for (const auto& collider : m_Colliders) {
        RemoveOwnObject(*collider);
        collider->collider->m_World = nullptr;
        collider->collider->m_Record = nullptr;
    }
    // Where asserts are compiled out, a newer world may have taken this slot, and it must stay
    // current.
    if (s_Current == this) s_Current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return s_Current;
}

void PhysicsWorld::Step(double fixedDeltaSeconds) {
    // NaN would slip past the sign test, so it needs the finite check.
    if (!std::isfinite(fixedDeltaSeconds) || fixedDeltaSeconds <= 0.0) {
        m_Log.Error("Physics step of " + std::to_string(fixedDeltaSeconds) +
                    " s ignored: it must be positive");
        return;
    }
    if (m_Stepping) {
        m_Log.Error("Physics step ignored: a step is already running");
        return;
    }
    m_Stepping = true;
    const auto dt = static_cast<float>(fixedDeltaSeconds);
    // Pending changes are applied first, so the forces and the simulation act on up-to-date
    // bodies.
    Synchronize(SyncMode::Everything);
    ApplyForces(dt);
    UpdateSoftLimits();
    // With zero substeps Bullet advances by exactly dt in one go instead of accumulating time
    // itself: 0.02 s in, 0.02 s simulated.
    m_Scene->world().stepSimulation(dt, 0, dt);
    WriteBackPoses();
    // Bullet computes bounding boxes before it integrates motion, so after a step they lag behind
    // the new poses.
    m_AabbsStale = true;
    std::vector<detail::ContactEvent> events = m_Contacts->Update(m_Scene->dispatcher());
    // Cleared before delivery, so a Step called from a callback is not turned away as nested.
    // Delivery comes last because callbacks may destroy or change components, which must not
    // happen while the simulation is running.
    m_Stepping = false;
    Deliver(events);
}

glm::vec3 PhysicsWorld::gravity() const {
    return detail::ToGlm(m_Scene->world().getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    m_Scene->world().setGravity(detail::ToBullet(gravity));
    // Bullet hands the new gravity only to awake bodies.
    for (const auto& body : m_Bodies) {
        // Records without a Bullet body yet, kinematic bodies and bodies that opted out of gravity
        // are passed over.
        if (body->body && !body->kinematic && body->rigidbody->useGravity()) {
            body->body->setGravity(detail::ToBullet(gravity));
            // A sleeping body would otherwise stay where it rests, even with gravity now pointing
            // elsewhere.
            body->body->activate(true);
        }
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!LayerCollisionMatrix::IsValidLayer(layerA) || !LayerCollisionMatrix::IsValidLayer(layerB)) {
        m_Log.Error("IgnoreLayerCollision(" + std::to_string(layerA) + ", " + std::to_string(layerB) +
                    "): layers are 0 to 31");
        return;
    }
    // Collides is the opposite of ignore, so unequal values mean the pair is already as asked: a
    // colliding pair with ignore false returns here and causes no rebuild.
    if (m_Layers.Collides(layerA, layerB) != ignore) return;
    m_Layers.SetIgnore(layerA, layerB, ignore);
    m_LayersChanged = true;
    m_StructureDirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (!LayerCollisionMatrix::IsValidLayer(layerA) || !LayerCollisionMatrix::IsValidLayer(layerB)) {
        m_Log.Error("GetIgnoreLayerCollision(" + std::to_string(layerA) + ", " + std::to_string(layerB) +
                    "): layers are 0 to 31");
        return false;
    }
    return !m_Layers.Collides(layerA, layerB);
}

void PhysicsWorld::Register(Collider& collider) {
    auto record = std::make_unique<detail::ColliderRecord>();
    record->collider = &collider;
    record->id = collider.InstanceId();
    record->layers = &m_Layers;
    // Settled once from the dynamic type: character controllers move themselves, and neither they
    // nor mesh colliders ever join a rigidbody.
    record->movesItself = dynamic_cast<const CharacterController*>(&collider) != nullptr;
    record->neverPart = record->movesItself || dynamic_cast<const MeshCollider*>(&collider) != nullptr;
    collider.m_World = this;
    // Stays valid after the move below, since the list shifts unique_ptrs around and not the
    // records themselves.
    collider.m_Record = record.get();
    InsertById(m_Colliders, std::move(record));
    m_StructureDirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    detail::ColliderRecord* record = collider.m_Record;
    collider.m_World = nullptr;
    collider.m_Record = nullptr;
    if (record == nullptr) return;
    // Recorded by id rather than pointer, because the record is freed further down.
    m_Contacts->Depart(record->id);
    // Its body refers to its shape: the body leaves now and is made again without it at the next step.
    if (record->IsPart()) {
        RemoveBody(*record->body);
        // Without this the body would keep a pointer to a freed record.
        std::erase(record->body->parts, record);
    }
    RemoveOwnObject(*record);
    EraseRecord(m_Colliders, record);
    m_StructureDirty = true;
}

// Works from the instance id, so the collider need not have a record any more. The events go out
// at once instead of waiting for a step.
void PhysicsWorld::ReleaseDestroyed(Collider& collider) {
    Deliver(m_Contacts->TakeDeparted(collider.InstanceId()));
}

void PhysicsWorld::MarkChanged(Collider& collider) {
    // An unregistered collider needs no mark: it gets a fresh record when it registers.
    if (collider.m_Record == nullptr) return;
    collider.m_Record->dirty = true;
    collider.m_Record->shapeDirty = true;
    m_StructureDirty = true;
}

Rigidbody* PhysicsWorld::FindAttachedRigidbody(const Collider& collider) const {
    if (collider.m_Record != nullptr && collider.m_Record->neverPart) return nullptr;
    const detail::BodyRecord* body = FindBody(collider.transform());
    return body != nullptr ? body->rigidbody : nullptr;
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
    const Transform* transform = &rigidbody.transform();
    // One rigidbody per transform. The refused one gets no record, so its later MarkChanged and
    // Unregister calls return early and leave the first one's map entry alone.
    if (m_BodyByTransform.contains(transform)) {
        m_Log.Error("'" + rigidbody.gameObject().name() +
                    "' has two enabled rigidbodies; the second is ignored");
        return;
    }
    auto record = std::make_unique<detail::BodyRecord>();
    record->rigidbody = &rigidbody;
    record->id = rigidbody.InstanceId();
    rigidbody.m_World = this;
    rigidbody.m_Record = record.get();
    m_BodyByTransform.emplace(transform, record.get());
    InsertById(m_Bodies, std::move(record));
    m_StructureDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
    detail::BodyRecord* record = rigidbody.m_Record;
    rigidbody.m_World = nullptr;
    rigidbody.m_Record = nullptr;
    if (record == nullptr) return;
    RemoveBody(*record);  // and its joints
    // Its colliders fall back to being static (or join a parent's body) at the next step.
    for (const auto& collider : m_Colliders) {
        // This has to finish before EraseRecord below, or these colliders would be left pointing
        // at a freed body record.
        if (collider->body == record) {
            collider->body = nullptr;
            collider->dirty = true;
            RemoveOwnObject(*collider);
        }
    }
    m_BodyByTransform.erase(&rigidbody.transform());
    EraseRecord(m_Bodies, record);
    m_StructureDirty = true;
}

void PhysicsWorld::MarkChanged(Rigidbody& rigidbody) {
    if (rigidbody.m_Record == nullptr) return;
    rigidbody.m_Record->dirty = true;
    m_StructureDirty = true;
}

void PhysicsWorld::Register(ConfigurableJoint& joint) {
    auto record = std::make_unique<detail::JointRecord>();
    record->joint = &joint;
    record->id = joint.InstanceId();
    joint.m_World = this;
    joint.m_Record = record.get();
    InsertById(m_Joints, std::move(record));
    m_StructureDirty = true;
}

// The constraint is removed at once, which frees the bodies without waiting for a step, so
// m_StructureDirty is left alone.
void PhysicsWorld::Unregister(ConfigurableJoint& joint) {
    detail::JointRecord* record = joint.m_Record;
    joint.m_World = nullptr;
    joint.m_Record = nullptr;
    if (record == nullptr) return;
    RemoveJoint(*record);
    EraseRecord(m_Joints, record);
}

// Just sets flags, so several setter calls between two steps lead to a single rebuild.
void PhysicsWorld::MarkChanged(ConfigurableJoint& joint) {
    if (joint.m_Record == nullptr) return;
    joint.m_Record->dirty = true;
    m_StructureDirty = true;
}

}  // namespace engine
