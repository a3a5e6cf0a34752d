#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/storage/ItemDetails.h"
#include "game/storage/interaction/IReceiver.h"

namespace engine {
class Collider;
class ConfigurableJoint;
class Rigidbody;
}  // namespace engine

// An item of a storage unit. At rest it is a kinematic body with its collider off; active it is simulated.
// Picked up, it hangs from the player's hold point on a springy joint until the next tap releases it.
class Collectable : public engine::Component, public IReceiver {
public:
    // The joint that holds the item while it is carried, or empty.
    engine::Ref<engine::ConfigurableJoint> configurableJoint;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Collider> col;
    ItemDetails itemDetails;
    // Where the item hangs on the player's hold body, in that body's local space.
    glm::vec3 connectedAnchor{0.0f};

    // Active (true): simulated with its collider on; at rest (false): kinematic with its collider off.
    void ObjectStatus(bool state);
    // Pick up, when the hand is empty.
    void Receiver(engine::GameObject& interactive) override;
    // The pointer moved onto (true) or off (false) the item: the item panel describes it.
    void PreReceiver(engine::GameObject& interactive, bool state) override;
    // Release: the item drops from where it hung.
    void Throw();
    void SetRigidbody();
    void SetJoint();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FindBodyAndCollider();
};
