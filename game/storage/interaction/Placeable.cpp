#include "game/storage/interaction/Placeable.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/PlayerManager.h"
#include "game/storage/Collectable.h"
#include "game/storage/interaction/IReceiver.h"
#include "game/storage/interaction/InteractableObject.h"

namespace {
// The item a collider belongs to: the object of its body, or its own object without one.
engine::GameObject& BodyObject(engine::Collider& collider) {
    if (engine::Rigidbody* body = collider.attachedRigidbody()) return body->gameObject();
    return collider.gameObject();
}

bool PrimaryDown(const engine::Input& input) {
    if (input.GetMouseButtonDown(0)) return true;
    return input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began;
}
}  // namespace

void Placeable::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& body = BodyObject(other);
    if (body.layer() == kItemLayer) interactedObj = &body;
}

void Placeable::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& body = BodyObject(other);
    if (body.layer() == kItemLayer && interactedObj.Get() == &body) interactedObj.Reset();
}

void Placeable::Update() {
    if (interactedObj && PrimaryDown(engine::Engine::Get().input())) {
        Invoke(&Placeable::PlaceObject, kPlaceDelaySeconds);
    }
}

void Placeable::PlaceObject() {
    engine::GameObject* item = interactedObj.Get();
    engine::Transform* ghost = holder.Get();
    // The item may have been taken out (or sold) during the delay.
    if (item == nullptr || ghost == nullptr) return;
    engine::World& world = gameObject().scene().world();
    // A press held past a tap does not drop the item: let go of it here, or the hand would keep holding an
    // item that now stands on the spot.
    if (!PlayerManager::IsInstanceNull() && PlayerManager::Instance().objectHolder == &item->transform()) {
        if (auto* carried = item->GetComponent<Collectable>()) carried->Throw();
    }

    ghost->gameObject().SetActive(false);
    item->transform().SetPosition(ghost->position());
    item->transform().SetRotation(ghost->rotation());
    item->transform().SetLocalScale(ghost->localScale());
    if (auto* body = item->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    if (auto* interactive = item->GetComponent<InteractableObject>()) world.Destroy(*interactive);
    if (engine::GameObject* told = receiver.Get()) {
        if (auto* found = told->GetComponent<IReceiver>()) found->Receiver(gameObject());
    }
    world.Destroy(*this);
}
