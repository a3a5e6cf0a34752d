/*
 * Filters the physics trigger events of the bed's volume down to items and passes them to the
 * counting step. Events from other bodies, or with no step assigned, are dropped.
 */
#include "game/guide/tasks/GuideLoadItemTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/guide/tasks/GuideItemLoadOnTruck.h"
#include "game/storage/interaction/Placeable.h"

namespace {
// The item a collider belongs to: an item's body, or null for anything else.
engine::GameObject* ItemOf(engine::Collider& collider) {
    engine::GameObject* body = &collider.gameObject();
    // A collider can sit on a child object, so the layer is read from the object that holds the
    // rigidbody; a collider without one is judged by its own object.
    if (engine::Rigidbody* rigidbody = collider.attachedRigidbody()) body = &rigidbody->gameObject();
    return body->layer() == Placeable::kItemLayer ? body : nullptr;
}
}  // namespace

void GuideLoadItemTrigger::OnTriggerEnter(engine::Collider& other) {
    if (engine::GameObject* item = ItemOf(other); item != nullptr && ItemLoadOnTruck)
        ItemLoadOnTruck->OnEnter(*item);
}

void GuideLoadItemTrigger::OnTriggerExit(engine::Collider& other) {
    if (engine::GameObject* item = ItemOf(other); item != nullptr && ItemLoadOnTruck)
        ItemLoadOnTruck->OnExit(*item);
}
