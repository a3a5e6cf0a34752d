/*
 * Moves an item between resting, simulated and carried. Receiver picks it up: it subscribes Throw
 * to the Interact event, records the held object with the player, then prepares the body and adds
 * the joint. The next Interact runs Throw, which undoes these steps and leaves the body simulated.
 * PreReceiver drives the item panel while the hand is empty, and ObjectStatus switches body and
 * collider together.
 */
#include "game/storage/Collectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/InputSystem.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/common/SoundReference.h"
#include "game/storage/interaction/GameInteractions.h"
#include "game/storage/interaction/ItemInteractionUI.h"

namespace {

// A carried item is slowed hard so it hangs steadily from the hold point; a released one falls freely.
constexpr float kCarriedDrag = 10.0f;
constexpr float kCarriedAngularDrag = 50.0f;
constexpr float kReleasedDrag = 0.0f;
constexpr float kReleasedAngularDrag = 0.05f;
// The joint lets the item sway a few millimetres on a spring around its hanging point.
constexpr float kHoldSpring = 100.0f;
// The item may stray 5 mm from its hanging point before the spring pulls it back.
constexpr float kHoldLimit = 0.005f;

// Null when either the interactions object or its panel is not set, so callers must check.
ItemInteractionUI* ItemPanel() {
    GameInteractions* interactions = PopupManager::Instance().interactions.Get();
    return interactions != nullptr ? interactions->itemInteractionUI.Get() : nullptr;
}

}  // namespace

void Collectable::Start() {
    FindBodyAndCollider();
}

void Collectable::OnDestroy() {
    // The player's hold reference empties itself with the item; the release subscription must go too.
    FPS::InputSystem::Interact -= engine::Bind(this, &Collectable::Throw);
}

void Collectable::FindBodyAndCollider() {
    rb = gameObject().GetComponent<engine::Rigidbody>();
    col = gameObject().GetComponent<engine::Collider>();
}

void Collectable::ObjectStatus(bool state) {
    // Looked up again here, so the call also works before Start has run.
    FindBodyAndCollider();
    if (engine::Rigidbody* body = rb.Get()) body->SetIsKinematic(!state);
    if (engine::Collider* collider = col.Get()) collider->SetEnabled(state);
}

void Collectable::Receiver(engine::GameObject& interactive) {
    PlayerManager& player = PlayerManager::Instance();
    // With a full hand nothing changes, so a second item cannot replace the one being carried.
    if (!player.IsHandEmpty()) return;

    // Removing before adding keeps a single subscription, so one tap does not run Throw twice.
    FPS::InputSystem::Interact -= engine::Bind(this, &Collectable::Throw);
    FPS::InputSystem::Interact += engine::Bind(this, &Collectable::Throw);
    // Throw empties this reference again when the item is released.
    player.objectHolder = &interactive.transform();
    if (ItemInteractionUI* panel = ItemPanel()) panel->gameObject().SetActive(false);
    SoundReference::Instance().PickObj();
    // The body is made non-kinematic before the joint is added, since a joint cannot move a
    // kinematic body.
    SetRigidbody();
    SetJoint();
}

void Collectable::PreReceiver(engine::GameObject& /*interactive*/, bool state) {
    // While something is carried the panel is left alone, for the pointer moving on as well as
    // off.
    if (!PlayerManager::Instance().IsHandEmpty()) return;
    if (ItemInteractionUI* panel = ItemPanel()) panel->ShowDetails(itemDetails, state);
}

void Collectable::Throw() {
    // Unsubscribed first, so later taps no longer reach an item that has been let go.
    FPS::InputSystem::Interact -= engine::Bind(this, &Collectable::Throw);
    SoundReference::Instance().ThrowObj();
    if (engine::ConfigurableJoint* joint = configurableJoint.Get())
        gameObject().scene().world().Destroy(*joint);
    configurableJoint.Reset();
    // No velocity is set: the item keeps the motion it had and falls once joint and drag are gone.
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetDrag(kReleasedDrag);
        body->SetAngularDrag(kReleasedAngularDrag);
    }
    PlayerManager::Instance().objectHolder.Reset();
}

void Collectable::SetRigidbody() {
    rb = gameObject().GetComponent<engine::Rigidbody>();
    engine::Rigidbody* body = rb.Get();
    if (body == nullptr) return;
    body->SetDrag(kCarriedDrag);
    body->SetAngularDrag(kCarriedAngularDrag);
    body->SetIsKinematic(false);
}

void Collectable::SetJoint() {
    auto& joint = gameObject().AddComponent<engine::ConfigurableJoint>();
    configurableJoint = &joint;
    joint.SetConnectedBody(PlayerManager::Instance().jointPoint.Get());
    // Turned off so that the engine does not replace the connected anchor set below with one of
    // its own.
    joint.SetAutoConfigureConnectedAnchor(false);
    // The item hangs by its own origin.
    joint.SetAnchor(glm::vec3{0.0f});
    joint.SetConnectedAnchor(connectedAnchor);
    // Limited on all three axes, so the limit and spring below apply in every direction.
    joint.SetXMotion(engine::JointMotion::Limited);
    joint.SetYMotion(engine::JointMotion::Limited);
    joint.SetZMotion(engine::JointMotion::Limited);
    // The spring has no damping of its own; the high carried drag is what settles the sway.
    joint.SetLinearLimitSpring({.spring = kHoldSpring, .damper = 0.0f});
    joint.SetLinearLimit({.limit = kHoldLimit});
}
