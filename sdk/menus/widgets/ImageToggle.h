#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace VelmoraSDKSlim {

// An on/off indicator made of two images: exactly one of them is shown.
class ImageToggle : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ui::Image> OnImage;
    engine::Ref<engine::ui::Image> OffImage;

    bool State() const { return m_State; }
    void Set(bool i_State);
    void Toggle() { Set(!m_State); }

private:
    bool m_State = false;
};

}  // namespace VelmoraSDKSlim
