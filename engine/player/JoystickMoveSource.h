#pragma once

#include <cmath>

#include "engine/player/MoveInputSource.h"

namespace engine {

// Touch walking: an on-screen joystick widget sets the stick's value (and a sprint button the sprint) and the
// walking player reads it. The value is kept inside the unit circle; a non-finite value reads as centred.
class JoystickMoveSource : public MoveInputSource {
public:
    void SetValue(const glm::vec2& value) {
        if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
            m_Value = glm::vec2(0.0f);
            return;
        }
        const float length = glm::length(value);
        m_Value = length > 1.0f ? value / length : value;
    }
    const glm::vec2& value() const { return m_Value; }
    void SetSprint(bool sprint) { m_Sprint = sprint; }
    // The stick let go.
    void Release() { m_Value = glm::vec2(0.0f); }

    MoveInput ReadMove() override { return MoveInput{m_Value, m_Sprint}; }

private:
    glm::vec2 m_Value{0.0f};
    bool m_Sprint = false;
};

}  // namespace engine
