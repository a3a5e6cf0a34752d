#pragma once

namespace engine {
class GameObject;
}

// Reacts to the player's body entering and leaving a marked trigger volume; `volume` is the volume's object.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void OnEnter(engine::GameObject& volume) = 0;
    virtual void OnExit(engine::GameObject& volume) = 0;
};
