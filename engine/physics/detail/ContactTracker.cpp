/*
 * Turns the contact manifolds of a physics step into begin and end events for pairs of colliders.
 * Update flattens the manifolds into touch points sorted by id pair, groups each run of equal ids
 * into one touch, and merges those with the pairs remembered from the previous update. Pairs found
 * only in the old list give exits, new ones give enters, and the result is remembered for next
 * time. The merge relies on both lists being sorted by ids. Between updates, Depart sets a
 * collider's pairs aside, and their exits come from either the next Update or TakeDeparted.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/physics/detail/PhysicsRecords.h"

namespace engine::detail {

namespace {

// The trigger flag is part of a touch's identity, so equal ids alone do not make a touch continue.
bool SameTouch(const ContactPair& pair, const std::array<std::uint64_t, 2>& ids, bool trigger) {
    return pair.ids == ids && pair.trigger == trigger;
}

}  // namespace

void ContactTracker::CollectPoints(btDispatcher& dispatcher) {
    m_Points.clear();
    const int manifoldCount = dispatcher.getNumManifolds();
    for (int m = 0; m < manifoldCount; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int pointCount = manifold->getNumContacts();
        for (int p = 0; p < pointCount; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points of shapes that are near but still apart, with a positive
            // distance; penetration is negative and passes.
            if (point.getDistance() > kContactOffset) continue;
            ColliderRecord* a = ColliderOf(*manifold->getBody0(), point.m_index0);
            ColliderRecord* b = ColliderOf(*manifold->getBody1(), point.m_index1);
            if (a == nullptr || b == nullptr || a == b) continue;
            // Ordering by id gives a pair one key whichever way round Bullet holds it: ids 7 and 3
            // become {3, 7} with firstIsBody0 false, which MakeEnter needs to orient the normal.
            const bool firstIsBody0 = a->id < b->id;
            if (!firstIsBody0) std::swap(a, b);
            m_Points.push_back({{a->id, b->id}, {a, b}, &point, firstIsBody0});
        }
    }
    // GroupTouches needs equal ids side by side; the stable sort keeps a pair's points in the
    // order they were read.
    std::stable_sort(m_Points.begin(), m_Points.end(),
                     [](const TouchPoint& x, const TouchPoint& y) { return x.ids < y.ids; });
}

std::vector<ContactTracker::Touch> ContactTracker::GroupTouches() const {
    std::vector<Touch> touches;
    // With keys {1,2}, {1,2}, {1,5} the touches start at points 0 and 2 and hold 2 and 1 points.
    for (std::size_t i = 0; i < m_Points.size();) {
        std::size_t end = i + 1;
        while (end < m_Points.size() && m_Points[end].ids == m_Points[i].ids)
            ++end;
        const auto& colliders = m_Points[i].colliders;
        touches.push_back({colliders, colliders[0]->trigger || colliders[1]->trigger, i, end - i});
        i = end;
    }
    return touches;
}

ContactPair ContactTracker::MakePair(const Touch& touch) const {
    ContactPair pair;
    pair.trigger = touch.trigger;
    for (std::size_t s = 0; s < 2; ++s) {
        const ColliderRecord& record = *touch.colliders[s];
        pair.ids[s] = record.id;
        pair.sides[s].collider = record.collider;
        // The pair stores refs, not record pointers, because it is remembered after this update's
        // touches are gone.
        if (record.body != nullptr) {
            pair.sides[s].rigidbody = record.body->rigidbody;
            pair.sides[s].bodyObject = &record.body->rigidbody->gameObject();
        }
    }
    return pair;
}

ContactEvent ContactTracker::MakeEnter(const Touch& touch) const {
    ContactEvent event;
    event.pair = MakePair(touch);
    event.type = touch.trigger ? ContactEventType::TriggerEnter : ContactEventType::CollisionEnter;
    if (touch.trigger) return event;

    // A side without a body stays at zero: a body moving at (0,-5,0) onto static ground gets a
    // relative velocity of (0,5,0), and the ground's side gets (0,-5,0).
    std::array<glm::vec3, 2> velocities{};
    for (std::size_t s = 0; s < 2; ++s) {
        if (const BodyRecord* body = touch.colliders[s]->body) velocities[s] = body->velocityBeforeStep;
    }
    for (std::size_t s = 0; s < 2; ++s) {
        Collision& collision = event.collisions[s];
        const std::size_t other = 1 - s;
        collision.collider = touch.colliders[other]->collider;
        collision.rigidbody = event.pair.sides[other].rigidbody.Get();
        collision.relativeVelocity = velocities[other] - velocities[s];
        for (std::size_t i = touch.firstPoint; i < touch.firstPoint + touch.pointCount; ++i) {
            const TouchPoint& touchPoint = m_Points[i];
            const btManifoldPoint& point = *touchPoint.point;
            // Bullet's normal points from the manifold's second object towards its first.
            const bool selfIsBody0 = (s == 0) == touchPoint.firstIsBody0;
            // Each side gets the normal that points towards itself, so the impulse summed below is
            // the push that side received along its normals, without friction.
            const glm::vec3 normal = ToGlm(point.m_normalWorldOnB) * (selfIsBody0 ? 1.0f : -1.0f);
            const glm::vec3 position = ToGlm((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f);
            collision.contacts.push_back({position, normal, point.getDistance(), touch.colliders[s]->collider,
                                          touch.colliders[other]->collider});
            collision.impulse += normal * point.getAppliedImpulse();
        }
    }
    return event;
}

// Works from the remembered pair alone, as its manifold may no longer exist; contacts, impulse and
// relative velocity keep their defaults.
ContactEvent ContactTracker::MakeExit(const ContactPair& pair) {
    ContactEvent event;
    event.pair = pair;
    event.type = pair.trigger ? ContactEventType::TriggerExit : ContactEventType::CollisionExit;
    if (pair.trigger) return event;
    for (std::size_t s = 0; s < 2; ++s) {
        event.collisions[s].collider = pair.sides[1 - s].collider.Get();
        event.collisions[s].rigidbody = pair.sides[1 - s].rigidbody.Get();
    }
    return event;
}

std::vector<ContactEvent> ContactTracker::Update(btDispatcher& dispatcher) {
    CollectPoints(dispatcher);
    const std::vector<Touch> touches = GroupTouches();

    std::vector<ContactEvent> events;
    for (const ContactPair& pair : m_Departed)
        events.push_back(MakeExit(pair));
    m_Departed.clear();

    // Both lists are in pair order: one walk finds what ended and what began.
    std::vector<ContactPair> touching;
    touching.reserve(touches.size());
    std::vector<const Touch*> began;
    std::size_t old = 0;
    // With {1,2}, {1,5} remembered and {1,5}, {2,3} touching now, {1,2} exits, {1,5} continues and
    // {2,3} enters.
    for (const Touch& touch : touches) {
        const std::array<std::uint64_t, 2> ids{touch.colliders[0]->id, touch.colliders[1]->id};
        while (old < m_Touching.size() && m_Touching[old].ids < ids)
            events.push_back(MakeExit(m_Touching[old++]));
        bool continues = false;
        // A pair whose kind changed (a collider became a trigger) ends and begins again.
        while (old < m_Touching.size() && m_Touching[old].ids == ids) {
            if (SameTouch(m_Touching[old], ids, touch.trigger)) {
                // Keeping the old pair preserves the rigidbodies recorded when the touch began, so
                // its exit names the same ones.
                touching.push_back(std::move(m_Touching[old]));
                continues = true;
            } else {
                events.push_back(MakeExit(m_Touching[old]));
            }
            ++old;
        }
        if (!continues) {
            touching.push_back(MakePair(touch));
            began.push_back(&touch);
        }
    }
    while (old < m_Touching.size())
        events.push_back(MakeExit(m_Touching[old++]));
    // Enters wait until the exits are out. The pointers in began stay valid because touches is not
    // changed after grouping.
    for (const Touch* touch : began)
        events.push_back(MakeEnter(*touch));
    m_Touching = std::move(touching);
    return events;
}

// Taking the pairs out of m_Touching means that a collider found touching again at the next update
// gets an exit followed by a fresh enter.
void ContactTracker::Depart(std::uint64_t colliderId) {
    std::vector<ContactPair> staying;
    for (ContactPair& pair : m_Touching) {
        const bool involved = pair.ids[0] == colliderId || pair.ids[1] == colliderId;
        (involved ? m_Departed : staying).push_back(std::move(pair));
    }
    m_Touching = std::move(staying);
    // Several colliders may depart between updates, each call appending its own sorted run, so the
    // whole list is sorted again.
    std::stable_sort(m_Departed.begin(), m_Departed.end(),
                     [](const ContactPair& a, const ContactPair& b) { return a.ids < b.ids; });
}

// Looks only at departed pairs, so Depart must have run first for this collider. The predicate
// builds each exit as it removes the pair, which keeps Update from reporting it again.
std::vector<ContactEvent> ContactTracker::TakeDeparted(std::uint64_t colliderId) {
    std::vector<ContactEvent> events;
    std::erase_if(m_Departed, [&](const ContactPair& pair) {
        if (pair.ids[0] != colliderId && pair.ids[1] != colliderId) return false;
        events.push_back(MakeExit(pair));
        return true;
    });
    return events;
}

}  // namespace engine::detail
