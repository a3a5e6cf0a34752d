#pragma once

#include "engine/core/Component.h"

// On the player's body (and any body that should set off trigger volumes): tells a volume tagged "Trigger"
// that carries an IInteractable when the body comes in and goes out, by trigger contact or collision.
class vPickupItem : public engine::Component {
public:
    static constexpr const char* kTriggerTag = "Trigger";

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    static void Relay(engine::GameObject& other, bool entered);
};
