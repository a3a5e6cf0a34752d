#pragma once

#include <initializer_list>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Key.h"

namespace engine {

// The pointer a scripted step drives: the mouse (one of its buttons) or a numbered finger.
struct ScriptPointer {
    enum class Kind { Mouse, Finger };
    Kind kind = Kind::Mouse;
    int id = 0;  // the mouse button, or the finger number

    static ScriptPointer Mouse(int button = 0) { return {Kind::Mouse, button}; }
    static ScriptPointer Finger(int number) { return {Kind::Finger, number}; }
};

// One report to the input, as a backend would make it.
struct ScriptedKey {
    Key key;
    bool pressed;
};
struct ScriptedMouseMove {
    glm::vec2 position;
};
struct ScriptedMouseButton {
    int button;
    bool pressed;
};
struct ScriptedScroll {
    glm::vec2 delta;
};
struct ScriptedTouch {
    int finger;
    glm::vec2 position;
    bool down;
};
using ScriptedEvent =
    std::variant<ScriptedKey, ScriptedMouseMove, ScriptedMouseButton, ScriptedScroll, ScriptedTouch>;

// Input laid out frame by frame, for tests and the autoplay bot. Steps follow each other, each starting on
// the frame after the previous one ends; positions are screen pixels from the bottom-left. A press shows as
// "down" in the frame it is reported and a release as "up" in its frame, so a tap is down in one frame and up
// in the next.
class InputScript {
public:
    // Frames with nothing reported.
    InputScript& Wait(int frames);

    InputScript& PressKey(Key key);
    InputScript& ReleaseKey(Key key);
    InputScript& TapKey(Key key) { return HoldKey(key, 1); }
    // Held for `frames` frames, released in the frame after.
    InputScript& HoldKey(Key key, int frames);

    // Moves the mouse without pressing.
    InputScript& MovePointer(const glm::vec2& position);
    InputScript& Scroll(const glm::vec2& delta);
    // Pressed at the position, released in the next frame.
    InputScript& Tap(const glm::vec2& position, ScriptPointer pointer = ScriptPointer::Mouse()) {
        return Hold(position, 1, pointer);
    }
    // Pressed at the position for `frames` frames, released in the frame after.
    InputScript& Hold(const glm::vec2& position, int frames, ScriptPointer pointer = ScriptPointer::Mouse());
    // Pressed at `from`, moved in even steps to reach `to` after `frames` frames, released there in the frame
    // after.
    InputScript& Drag(const glm::vec2& from, const glm::vec2& to, int frames,
                      ScriptPointer pointer = ScriptPointer::Mouse());

    // Plays the scripts side by side from here (two fingers of a pinch); the next step starts when the
    // longest of them is done.
    InputScript& Together(std::initializer_list<InputScript> tracks);
    InputScript& Then(const InputScript& next);

    int frameCount() const { return static_cast<int>(m_Frames.size()); }
    const std::vector<std::vector<ScriptedEvent>>& frames() const { return m_Frames; }

private:
    std::vector<ScriptedEvent>& NewFrame();
    void Press(ScriptPointer pointer, const glm::vec2& position, bool pressed);
    void Move(ScriptPointer pointer, const glm::vec2& position);

    std::vector<std::vector<ScriptedEvent>> m_Frames;
};

}  // namespace engine
