#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace content {

// While the player carries the item, its model is drawn shrunk to the size of a thing held in the hand and
// never nearer the eyes than arm's length, so a chair or a television hanging before the eyes never fills
// the view. The collider and the mass stay as they are, and the model is back to its size and place the
// moment the item is let go.
class CarriedItemLook : public engine::Component {
public:
    // Metres: the longest side of a carried model.
    static constexpr float kHeldSize = 0.45f;
    // Metres: the nearest the carried model comes to the eyes.
    static constexpr float kNearestHeld = 0.65f;

    // The item's model, centred on the item by `restPosition`.
    engine::Ref<engine::Transform> model;
    glm::vec3 restPosition{0.0f};
    // The model's scale while carried: small enough for kHeldSize, never larger than 1.
    float heldScale = 1.0f;

    // The held scale for a model whose bounds are `size`.
    static float HeldScaleFor(const glm::vec3& size);

protected:
    void LateUpdate() override;

private:
    void KeepOutOfTheEyes(engine::Transform& shown) const;

    bool m_Carried = false;
};

}  // namespace content
