#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/menus/widgets/ImageToggle.h"

namespace VelmoraSDKSlim::UI {

// A two-state switch: a tap slides its knob between the off and on positions and reports the new state.
// The knob is the ImageToggle, which also shows the state.
class ToggleButton : public engine::Component {
public:
    static constexpr double k_SlideSeconds = 0.25;

    using ToggleCallback = std::function<void(bool)>;

    // Called with the state every time it is set, also when it is set without a tap.
    engine::Event<bool> OnToggle;

    // Binds the parts from the children: the first button and ImageToggle inside, the text "Title" and the
    // transforms "offPosition" and "onPosition".
    void SetRefs();

    bool IsOn() const { return m_isOn; }
    // Shows the title and the state at once, then hands further changes to `i_Callback` alone (showing the
    // state still reports it to the callback set before).
    virtual void Set(const std::string& i_Title, bool i_State, ToggleCallback i_Callback);
    virtual void SetState(bool i_SetTrue, bool i_Animate);
    // The tap: flips the state with the knob sliding.
    virtual void OnButtonDown();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Button> m_Button;
    engine::Ref<engine::ui::Text> m_Title;
    engine::Ref<ImageToggle> m_ToggleImage;
    engine::Ref<engine::Transform> m_OffPosition;
    engine::Ref<engine::Transform> m_OnPosition;
    bool m_isOn = false;
    // Where the knob is going.
    engine::Ref<engine::Transform> m_DummyTransform;
};

}  // namespace VelmoraSDKSlim::UI
