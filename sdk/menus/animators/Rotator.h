#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "sdk/core/singleton/eExecutionOrder.h"
#include "sdk/menus/animators/AnimatorBase.h"

namespace VelmoraSDKSlim {

// Turns its object by the Euler angles FinalLocalRotation (degrees) about its own axes, from wherever it
// is when the animation starts; a reset puts back the rotation it had when created.
class Rotator : public AnimatorBase {
public:
    static constexpr int ExecutionOrder = eExecutionOrderBase::Animator;

    // Scene data.
    bool IsLocal = true;
    glm::vec3 FinalLocalRotation{0.0f};

protected:
    void RecordInitialValue() override;
    void RestoreInitialValue() override;
    engine::TweenHandle MakeTween() override;

private:
    glm::quat m_InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace VelmoraSDKSlim
