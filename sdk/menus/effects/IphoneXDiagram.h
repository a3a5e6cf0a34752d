#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace VelmoraSDKSlim {

// Shows a debug overlay of the notch and safe area only on screens shaped like the iPhone X
// (2436 × 1125), compared at two decimals of height ÷ width.
class IphoneXDiagram : public engine::Component {
public:
    // Scene data.
    float IphoneXAspectRatio = 2436.0f / 1125.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Canvas> m_Canvas;
};

}  // namespace VelmoraSDKSlim
