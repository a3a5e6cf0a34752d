#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

struct ColliderRecord;

// One side of a touching pair: the collider and the rigidbody it belonged to when the touch began.
struct ContactSide {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<GameObject> bodyObject;
};

// Two colliders that touch, the lower instance id first.
struct ContactPair {
    std::array<std::uint64_t, 2> ids{};
    bool trigger = false;
    std::array<ContactSide, 2> sides;
};

enum class ContactEventType { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

// A touch that began or ended, with what each side hears about a collision.
struct ContactEvent {
    ContactEventType type = ContactEventType::TriggerEnter;
    ContactPair pair;
    std::array<Collision, 2> collisions;
};

// Tells which collider pairs began or stopped touching between two steps.
class ContactTracker {
public:
    // Points farther apart than this do not count as touching (metres).
    static constexpr float kContactOffset = 0.01f;

    // Reads the touching pairs from the step's contact manifolds. The events are exits (departed pairs first)
    // then enters, each in pair order.
    std::vector<ContactEvent> Update(btDispatcher& dispatcher);
    // The collider left the simulation: its touching pairs end at the next update.
    void Depart(std::uint64_t colliderId);
    // The collider is going away for good: the exits of its departed pairs, now.
    std::vector<ContactEvent> TakeDeparted(std::uint64_t colliderId);

private:
    struct TouchPoint {
        std::array<std::uint64_t, 2> ids;
        std::array<ColliderRecord*, 2> colliders;
        const btManifoldPoint* point;
        bool firstIsBody0;  // the lower-id collider is the manifold's first object
    };
    struct Touch {
        std::array<ColliderRecord*, 2> colliders;
        bool trigger;
        std::size_t firstPoint;
        std::size_t pointCount;
    };

    void CollectPoints(btDispatcher& dispatcher);
    std::vector<Touch> GroupTouches() const;
    ContactPair MakePair(const Touch& touch) const;
    ContactEvent MakeEnter(const Touch& touch) const;
    static ContactEvent MakeExit(const ContactPair& pair);

    std::vector<ContactPair> m_Touching;  // sorted by ids
    std::vector<ContactPair> m_Departed;
    std::vector<TouchPoint> m_Points;  // scratch for one update
};

}  // namespace engine::detail
