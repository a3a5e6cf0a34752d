/*
 * Funnels trigger and collision contacts, beginning and ending, into one relay that notifies the
 * touched object's IInteractable.
 */
#include "game/storage/interaction/vPickupItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/storage/interaction/IInteractable.h"

void vPickupItem::Relay(engine::GameObject& other, bool entered) {
    // Both the tag and the component are required, so an IInteractable on an untagged object hears
    // nothing.
    if (!other.CompareTag(kTriggerTag)) return;
    IInteractable* interactable = other.GetComponent<IInteractable>();
    if (interactable == nullptr) return;
    if (entered) {
        // The argument is the touched volume, not this body, so the reacting object can tell which
        // volume was entered.
        interactable->OnEnter(other);
    } else {
        interactable->OnExit(other);
    }
}

void vPickupItem::OnTriggerEnter(engine::Collider& other) {
    Relay(other.gameObject(), true);
}

void vPickupItem::OnTriggerExit(engine::Collider& other) {
    Relay(other.gameObject(), false);
}

void vPickupItem::OnCollisionEnter(const engine::Collision& collision) {
    Relay(collision.gameObject(), true);
}

void vPickupItem::OnCollisionExit(const engine::Collision& collision) {
    Relay(collision.gameObject(), false);
}
