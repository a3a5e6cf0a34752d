#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "sdk/menus/animators/AnimatorBase.h"

namespace VelmoraSDKSlim {

// Fades a text's colour from Initial to Final; without a text it does nothing.
class TextBlinker : public AnimatorBase {
public:
    // Scene data.
    glm::vec4 Initial{1.0f};
    glm::vec4 Final{1.0f};
    engine::Ref<engine::ui::Text> Text;

protected:
    void RecordInitialValue() override;
    void RestoreInitialValue() override;
    engine::TweenHandle MakeTween() override;
    // A colour blink always runs between its two given colours.
    bool SupportsRelative() const override { return false; }
};

}  // namespace VelmoraSDKSlim
