/*
 * Tracks one press at a time in scaled screen units: InputDown stores the start point, FixedUpdate
 * refreshes the two drag vectors, InputUp zeroes them. Conversion to inches waits until a caller
 * reads a drag.
 */
#include "sdk/core/input/InputManager.h"

#include "engine/loop/Engine.h"
#include "sdk/core/settings/GameConfig.h"

namespace VelmoraSDKSlim {

void InputManager::OnAwakeEvent() {
    Singleton<InputManager>::OnAwakeEvent();
    m_ScreenData.CalculateData(LogScreenData);
}

glm::vec3 InputManager::m_MousePos() const {
    const engine::Input& input = engine::Engine::Get().input();
    // On a touch screen the first finger is the pointer.
    const glm::vec2 pointer = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
    return glm::vec3(pointer, 0.0f) * m_ScreenData.Scaling;
}

void InputManager::InputDown() {
    m_IsInputDown = true;
    // Both reference points start at the press, so the first physics step measures from there and
    // not from an earlier drag.
    m_InputDownPos = m_LastInputPos = m_MousePos();
    m_Drag = m_DeltaDrag = glm::vec2(0.0f);
}

void InputManager::InputUp() {
    m_IsInputDown = false;
    m_Drag = m_DeltaDrag = glm::vec2(0.0f);
}

void InputManager::FixedUpdate() {
    if (!m_IsInputDown) return;
    const glm::vec3 position = m_MousePos();
    m_Drag = glm::vec2(position) - glm::vec2(m_InputDownPos);
    m_DeltaDrag = glm::vec2(position) - glm::vec2(m_LastInputPos);
    m_LastInputPos = position;
}

// Needs the FinalDPI computed in OnAwakeEvent, as it starts at zero. At 320 DPI, scaling 1 and
// sensitivity 1, a drag of 160 units gives 0.5 inches.
glm::vec2 InputManager::ToInches(const glm::vec2& screenUnits) const {
    const GameConfig* config = GameConfig::Instance();
    const glm::vec2 sensitivity = config != nullptr ? config->Input.DragSensitivity : glm::vec2(1.0f);
    return screenUnits * sensitivity / m_ScreenData.FinalDPI * m_ScreenData.Scaling;
}

}  // namespace VelmoraSDKSlim
