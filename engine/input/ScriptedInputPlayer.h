#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

class Input;

// Plays input scripts into the input through the same reports a window would make: a headless backend for
// tests and the autoplay bot. The frame loop advances it in the Input phase, before Input::BeginFrame.
class ScriptedInputPlayer {
public:
    explicit ScriptedInputPlayer(Input& input) : m_Input(input) {}

    // Plays after whatever is queued.
    void Play(const InputScript& script);
    // Reports the next frame's events.
    void Advance();
    bool finished() const { return m_Queue.empty(); }
    int framesLeft() const { return static_cast<int>(m_Queue.size()); }
    // Drops what is queued and releases whatever the scripts still hold down.
    void Stop();

private:
    void Report(const ScriptedEvent& event);

    Input& m_Input;
    std::deque<std::vector<ScriptedEvent>> m_Queue;
    std::set<Key> m_HeldKeys;
    std::set<int> m_HeldButtons;
    std::map<int, glm::vec2> m_HeldFingers;
};

}  // namespace engine
