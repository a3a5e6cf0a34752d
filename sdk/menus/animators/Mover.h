#pragma once

#include <glm/glm.hpp>

#include "sdk/menus/animators/AnimatorBase.h"

namespace VelmoraSDKSlim {

// Moves its object from where it was created to FinalPosition, in its parent's space when IsLocal.
class Mover : public AnimatorBase {
public:
    // Scene data.
    bool IsLocal = false;
    glm::vec3 FinalPosition{0.0f};

protected:
    void RecordInitialValue() override;
    void RestoreInitialValue() override;
    engine::TweenHandle MakeTween() override;

private:
    glm::vec3 m_InitialPosition{0.0f};
};

}  // namespace VelmoraSDKSlim
