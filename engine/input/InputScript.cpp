/*
 * Builds a list of frames, each holding the input events that belong to it. The building calls
 * append at the end and return the script so they chain; a press, move or release takes a frame of
 * its own, and a wait is an empty frame. Together differs in that it overlays several scripts on
 * the same frames.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

namespace engine {

std::vector<ScriptedEvent>& InputScript::NewFrame() {
    return m_Frames.emplace_back();
}

InputScript& InputScript::Wait(int frames) {
    for (int i = 0; i < frames; ++i)
        NewFrame();
    return *this;
}

InputScript& InputScript::PressKey(Key key) {
    NewFrame().push_back(ScriptedKey{key, true});
    return *this;
}

InputScript& InputScript::ReleaseKey(Key key) {
    NewFrame().push_back(ScriptedKey{key, false});
    return *this;
}

InputScript& InputScript::HoldKey(Key key, int frames) {
    PressKey(key);
    // With 3 frames the release lands 3 frames after the press, with two empty ones between; 0 or
    // less counts as 1.
    Wait(std::max(1, frames) - 1);
    return ReleaseKey(key);
}

InputScript& InputScript::MovePointer(const glm::vec2& position) {
    NewFrame().push_back(ScriptedMouseMove{position});
    return *this;
}

InputScript& InputScript::Scroll(const glm::vec2& delta) {
    NewFrame().push_back(ScriptedScroll{delta});
    return *this;
}

void InputScript::Press(ScriptPointer pointer, const glm::vec2& position, bool pressed) {
    std::vector<ScriptedEvent>& frame = NewFrame();
    if (pointer.kind == ScriptPointer::Kind::Finger) {
        frame.push_back(ScriptedTouch{pointer.id, position, pressed});
        return;
    }
    // Move and button share one frame, so the press or release happens at this position.
    frame.push_back(ScriptedMouseMove{position});
    frame.push_back(ScriptedMouseButton{pointer.id, pressed});
}

void InputScript::Move(ScriptPointer pointer, const glm::vec2& position) {
    std::vector<ScriptedEvent>& frame = NewFrame();
    if (pointer.kind == ScriptPointer::Kind::Finger) {
        frame.push_back(ScriptedTouch{pointer.id, position, true});
    } else {
        frame.push_back(ScriptedMouseMove{position});
    }
}

InputScript& InputScript::Hold(const glm::vec2& position, int frames, ScriptPointer pointer) {
    Press(pointer, position, true);
    Wait(std::max(1, frames) - 1);
    Press(pointer, position, false);
    return *this;
}

InputScript& InputScript::Drag(const glm::vec2& from, const glm::vec2& to, int frames,
                               ScriptPointer pointer) {
    // At least 1, which also keeps the division below from dividing by zero. From x 0 to 100 in 4
    // steps, the press is at 0, the moves at 25, 50, 75 and 100, and the release at 100: six
    // frames in all.
    const int steps = std::max(1, frames);
    Press(pointer, from, true);
    for (int step = 1; step <= steps; ++step)
        Move(pointer, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Press(pointer, to, false);
    return *this;
}

InputScript& InputScript::Together(std::initializer_list<InputScript> tracks) {
    const std::size_t start = m_Frames.size();
    for (const InputScript& track : tracks) {
        // Grows to the longest track: tracks of 3 and 5 frames add 5 in total.
        if (m_Frames.size() < start + track.m_Frames.size()) m_Frames.resize(start + track.m_Frames.size());
        for (std::size_t i = 0; i < track.m_Frames.size(); ++i) {
            std::vector<ScriptedEvent>& frame = m_Frames[start + i];
            frame.insert(frame.end(), track.m_Frames[i].begin(), track.m_Frames[i].end());
        }
    }
    return *this;
}

InputScript& InputScript::Then(const InputScript& next) {
    // Waits at the end of this script are kept, so the next one begins after them.
    m_Frames.insert(m_Frames.end(), next.m_Frames.begin(), next.m_Frames.end());
    return *this;
}

}  // namespace engine
