#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/storage/interaction/IInteractable.h"

// On a trigger volume tagged "Trigger": passes the player's arrival and departure on to the object that
// reacts to it (an auction site, a door, the pawn shop, a tutorial step).
class Trigger : public engine::Component, public IInteractable {
public:
    // Scene data, required: the object whose IInteractable reacts.
    engine::Ref<engine::GameObject> receiver;

    void OnEnter(engine::GameObject& volume) override;
    void OnExit(engine::GameObject& volume) override;

private:
    IInteractable* FindReceiver();
};
