#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace platform::ads {
class AdScreen;
}

namespace content {

// Lifts the element it sits on (the HUD, a safe-area panel) above the banner strip while a banner shows, so
// no control of it hides under the ad. The element's safe-area fitter keeps the strip clear, so the lift
// holds while the fitter follows the screen.
class KeepClearOfBanner : public engine::Component {
public:
    engine::Ref<platform::ads::AdScreen> adScreen;

protected:
    void LateUpdate() override;
};

}  // namespace content
