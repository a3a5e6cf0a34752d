#pragma once

#include <glm/glm.hpp>

#include "sdk/menus/animators/AnimatorBase.h"

namespace VelmoraSDKSlim {

// Scales its object from its scale (or InitialScale, when SetInitialScaleStart) to FinalScale; a reset puts
// back the scale it had when created.
class Scaler : public AnimatorBase {
public:
    // Scene data.
    glm::vec3 FinalScale{1.0f};
    bool SetInitialScaleStart = false;
    glm::vec3 InitialScale{1.0f};
    // The clock of the tween, and whether it ignores the time scale (a pop on a paused screen).
    engine::UpdateType UpdateType = engine::UpdateType::Normal;
    bool UpdateFrameIndependant = false;

protected:
    void RecordInitialValue() override;
    void RestoreInitialValue() override;
    engine::TweenHandle MakeTween() override;

private:
    glm::vec3 m_InitialScale{1.0f};
};

}  // namespace VelmoraSDKSlim
