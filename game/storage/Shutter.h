#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/storage/IDoorSystem.h"
#include "game/storage/interaction/IInteractable.h"

namespace engine {
class Transform;
}

// A roll-up door: it slides to `OpenValue` (local height) to open and back to `closeValue` to close.
// As the receiver of a trigger volume it opens when the player arrives and closes when the player leaves.
class Shutter : public engine::Component, public IInteractable, public IDoorSystem {
public:
    engine::Ref<engine::Transform> shutter;
    // Seconds to open or close when driven by a trigger volume.
    float timer = 1.0f;
    float closeValue = 0.0f;
    float OpenValue = 0.0f;

    void DoorState(bool state, float delay) override;
    void OnEnter(engine::GameObject& volume) override;
    void OnExit(engine::GameObject& volume) override;
};
