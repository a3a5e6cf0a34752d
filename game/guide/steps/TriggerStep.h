#pragma once

#include "engine/core/Component.h"
#include "game/storage/interaction/IInteractable.h"

// A step that waits for the player to walk into its trigger volume; the step removes itself on entry.
class TriggerStep : public engine::Component, public IInteractable {
public:
    void OnEnter(engine::GameObject& volume) override;
    void OnExit(engine::GameObject& volume) override;
};
