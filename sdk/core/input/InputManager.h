#pragma once

#include <glm/glm.hpp>

#include "sdk/core/input/ScreenData.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/core/singleton/eExecutionOrder.h"

namespace VelmoraSDKSlim {

// Turns a press-and-drag on the screen into drag vectors in inches of screen travel. The HUD's full-screen
// touch area reports the press and the release; the pointer is sampled every physics step in between.
class InputManager : public Singleton<InputManager> {
public:
    static constexpr int ExecutionOrder = eExecutionOrderBase::InputManager;

    bool LogScreenData = false;
    static inline bool WasDebugKeyPressed = false;

    void InputDown();
    void InputUp();

    bool IsInputDown() const { return m_IsInputDown; }
    // Since the press, and since the last physics step; scaled by the configured drag sensitivity.
    glm::vec2 Drag() const { return ToInches(m_Drag); }
    glm::vec2 DeltaDrag() const { return ToInches(m_DeltaDrag); }
    const ScreenData& screenData() const { return m_ScreenData; }

protected:
    void OnAwakeEvent() override;
    void FixedUpdate() override;

private:
    glm::vec3 m_MousePos() const;
    glm::vec2 ToInches(const glm::vec2& screenUnits) const;

    ScreenData m_ScreenData;
    bool m_IsInputDown = false;
    glm::vec3 m_InputDownPos{0.0f};
    glm::vec3 m_LastInputPos{0.0f};
    glm::vec2 m_DeltaDrag{0.0f};
    glm::vec2 m_Drag{0.0f};
};

}  // namespace VelmoraSDKSlim
