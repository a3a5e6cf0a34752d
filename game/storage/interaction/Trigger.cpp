#include "game/storage/interaction/Trigger.h"

#include "engine/loop/Engine.h"

IInteractable* Trigger::FindReceiver() {
    if (!receiver) {
        engine::Engine::Get().log().Error("Trigger on '" + gameObject().name() + "' has no receiver");
        return nullptr;
    }
    return receiver->GetComponent<IInteractable>();
}

void Trigger::OnEnter(engine::GameObject& volume) {
    // Looked up at every contact: the receiver's reacting component may come and go.
    if (IInteractable* interactable = FindReceiver()) interactable->OnEnter(volume);
}

void Trigger::OnExit(engine::GameObject& volume) {
    if (IInteractable* interactable = FindReceiver()) interactable->OnExit(volume);
}
