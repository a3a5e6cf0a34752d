#pragma once

#include <optional>
#include <set>

#include <glm/glm.hpp>

#include "engine/input/Key.h"

namespace engine {
class Input;
class Time;
}  // namespace engine

namespace app::autoplay {

class UiLocator;

// The bot's thumbs on a touch screen: what the held keys would do, done through the on-screen controls a
// player has. On foot the walking keys push the thumb stick and the arrow keys drag a finger over the open
// screen; at the wheel the driving keys hold the gas, brake and steering pads (the handbrake key holds the
// brake); the leave key taps the exit button. Fingers are reported straight to the input, once a frame.
class TouchControls {
public:
    TouchControls(engine::Input& input, const engine::Time& time, const UiLocator& ui)
        : m_Input(input), m_Time(time), m_Ui(ui) {}

    // This frame's touches for the keys held in it.
    void Advance(const std::set<engine::Key>& keys);
    // Lifts every finger.
    void ReleaseAll();

private:
    // A finger of its own per control, so that steering and the gas are held together.
    struct Finger {
        int id;
        std::optional<glm::vec2> at;  // down there, or lifted
    };

    void Place(Finger& finger, std::optional<glm::vec2> point);
    // Holds the finger on the named control while `held`, lifts it otherwise.
    void HoldOn(Finger& finger, const char* control, bool held);
    void Walk(const std::set<engine::Key>& keys);
    void Look(const std::set<engine::Key>& keys, float frameSeconds);
    void Drive(const std::set<engine::Key>& keys);

    engine::Input& m_Input;
    const engine::Time& m_Time;
    const UiLocator& m_Ui;
    // Finger 0 is the bot's taps.
    Finger m_Stick{1, {}};
    Finger m_Look{2, {}};
    Finger m_Gas{3, {}};
    Finger m_Brake{4, {}};
    Finger m_SteerLeft{5, {}};
    Finger m_SteerRight{6, {}};
    Finger m_Exit{7, {}};
    // Where the stick's finger landed: the middle of the stick.
    glm::vec2 m_StickCentre{0.0f};
    glm::vec2 m_LookStart{0.0f};
    float m_LookSeconds = 0.0f;
    bool m_WasLeaving = false;
};

}  // namespace app::autoplay
