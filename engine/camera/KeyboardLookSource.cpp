#include "engine/camera/KeyboardLookSource.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
bool IsRate(float value) {
    return std::isfinite(value) && value >= 0.0f;
}
}  // namespace

bool KeyboardLookSource::SetRates(float turnDegreesPerSecond, float pitchDegreesPerSecond) {
    if (!IsRate(turnDegreesPerSecond) || !IsRate(pitchDegreesPerSecond)) return false;
    m_TurnRate = turnDegreesPerSecond;
    m_PitchRate = pitchDegreesPerSecond;
    return true;
}

glm::vec2 KeyboardLookSource::ReadLook() {
    // The other source is read every frame whatever the keys do, so it keeps track of the mouse.
    glm::vec2 look = m_Alongside ? m_Alongside->ReadLook() : glm::vec2(0.0f);
    const auto dt = static_cast<float>(m_Time.deltaTime());
    if (dt <= 0.0f) return look;
    const float turn = m_Input.GetKeyAxis(Key::LeftArrow, Key::LeftArrow, Key::RightArrow, Key::RightArrow);
    const float tilt = m_Input.GetKeyAxis(Key::DownArrow, Key::DownArrow, Key::UpArrow, Key::UpArrow);
    look += glm::vec2(turn * m_TurnRate, tilt * m_PitchRate) * dt;
    return look;
}

}  // namespace engine
