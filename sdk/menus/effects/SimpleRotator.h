#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "sdk/menus/effects/eUpdateType.h"

namespace VelmoraSDKSlim {

// Spins its object about its own axes at RotationVector × Speed degrees a second, in the frame callback
// UpdateType chooses (the physics step, for objects that move with bodies).
class SimpleRotator : public engine::Component {
public:
    // Scene data.
    eUpdateType UpdateType = eUpdateType::Update;
    float Speed = 0.0f;
    glm::vec3 RotationVector{0.0f};

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void RotateIn(eUpdateType callback);
};

}  // namespace VelmoraSDKSlim
