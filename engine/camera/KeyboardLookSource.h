#pragma once

#include <memory>
#include <utility>

#include <glm/glm.hpp>

#include "engine/camera/LookInputSource.h"

namespace engine {

class Input;
class Time;

// Keyboard look, for players without a mouse and for the autoplay bot: the left and right arrows turn the
// view, the up and down arrows tilt it, at a steady rate in degrees per second of game time (a paused game
// does not turn). Another source (the mouse) may be read alongside, so a desktop player has both at once.
class KeyboardLookSource : public LookInputSource {
public:
    static constexpr float kDefaultTurnDegreesPerSecond = 120.0f;
    static constexpr float kDefaultPitchDegreesPerSecond = 60.0f;

    KeyboardLookSource(const Input& input, const Time& time, std::shared_ptr<LookInputSource> alongside = {})
        : m_Input(input), m_Time(time), m_Alongside(std::move(alongside)) {}

    float turnDegreesPerSecond() const { return m_TurnRate; }
    float pitchDegreesPerSecond() const { return m_PitchRate; }
    // Rates must be finite and not negative; false (nothing changed) otherwise.
    bool SetRates(float turnDegreesPerSecond, float pitchDegreesPerSecond);

    LookInputSource* alongside() const { return m_Alongside.get(); }

    glm::vec2 ReadLook() override;

private:
    const Input& m_Input;
    const Time& m_Time;
    std::shared_ptr<LookInputSource> m_Alongside;
    float m_TurnRate = kDefaultTurnDegreesPerSecond;
    float m_PitchRate = kDefaultPitchDegreesPerSecond;
};

}  // namespace engine
