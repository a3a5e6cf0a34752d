#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace platform::ads {
class AdScreen;
}

namespace content {

// Lifts the element it sits on (the HUD) above the banner strip while a banner shows, so no control of it
// hides under the ad.
class KeepClearOfBanner : public engine::Component {
public:
    engine::Ref<platform::ads::AdScreen> adScreen;

protected:
    void LateUpdate() override;

private:
    float m_Cleared = 0.0f;  // pixels
};

}  // namespace content
