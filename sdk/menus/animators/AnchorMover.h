#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "sdk/menus/animators/AnimatorBase.h"

namespace VelmoraSDKSlim {

// Moves its interface element's anchored position (with depth) from where it was created to
// FinalPosition. On an object that is not an interface element it does nothing.
class AnchorMover : public AnimatorBase {
public:
    // Scene data.
    glm::vec3 FinalPosition{0.0f};

protected:
    void RecordInitialValue() override;
    void RestoreInitialValue() override;
    engine::TweenHandle MakeTween() override;

private:
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    glm::vec3 m_InitialPosition{0.0f};
};

}  // namespace VelmoraSDKSlim
