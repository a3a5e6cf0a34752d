/*
 * Runs a switch whose taps, setup calls and re-enabling all go through SetState, which moves the
 * knob, swaps its image, stores the state and reports it. SetRefs must have found the parts first;
 * a missing part is skipped and the state still changes.
 */
#include "sdk/menus/widgets/ToggleButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "sdk/core/utils/ExtensionMethods.h"

namespace VelmoraSDKSlim::UI {

void ToggleButton::SetRefs() {
    m_Button = gameObject().GetComponentInChildren<engine::ui::Button>(true);
    m_Title = ExtensionMethods::FindDeepChild<engine::ui::Text>(&transform(), "Title");
    m_ToggleImage = gameObject().GetComponentInChildren<ImageToggle>(true);
    m_OffPosition = ExtensionMethods::FindDeepChild(&transform(), "offPosition");
    m_OnPosition = ExtensionMethods::FindDeepChild(&transform(), "onPosition");
}

void ToggleButton::OnEnable() {
    if (m_Button) m_Button->onClick += engine::Bind(this, &ToggleButton::OnButtonDown);
    // Puts the knob back in place without a slide, and also raises OnToggle with the unchanged
    // state.
    SetState(m_isOn, false);
}

void ToggleButton::OnDisable() {
    // Clearing here keeps a tap from being handled twice after the next OnEnable binds again.
    if (m_Button) m_Button->onClick.Clear();
}

void ToggleButton::Set(const std::string& i_Title, bool i_State, ToggleCallback i_Callback) {
    if (m_Title) m_Title->SetText(i_Title);
    SetState(i_State, false);
    OnToggle.Clear();
    if (i_Callback) OnToggle.Add(std::move(i_Callback));
}

void ToggleButton::SetState(bool i_SetTrue, bool i_Animate) {
    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    // Stops a slide still running under this id, which would otherwise keep pulling the knob to
    // the old side.
    tweens.Kill(this);
    m_DummyTransform = i_SetTrue ? m_OnPosition : m_OffPosition;
    if (m_ToggleImage && m_DummyTransform) {
        engine::Transform& knob = m_ToggleImage->transform();
        const glm::vec3 target = m_DummyTransform->localPosition();
        if (i_Animate) {
            engine::DOLocalMove(tweens, knob, target, k_SlideSeconds)
                .SetEase(engine::Ease::OutCirc)
                .SetId(this);
        } else {
            knob.SetLocalPosition(target);
        }
    }
    if (m_ToggleImage) m_ToggleImage->Set(i_SetTrue);
    m_isOn = i_SetTrue;
    // Raised after m_isOn is stored, so a listener that calls IsOn reads the new value.
    OnToggle.Raise(i_SetTrue);
}

void ToggleButton::OnButtonDown() {
    engine::Engine::Get().tweens().Kill(this);
    SetState(!m_isOn, true);
}

}  // namespace VelmoraSDKSlim::UI
