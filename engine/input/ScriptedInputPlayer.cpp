/*
 * Feeds scripted input into Input one frame at a time. Play copies a script's frames onto the end
 * of the queue, and Advance sends the front frame through Report and drops it. Report also records
 * what is held down, and Stop relies on that record to send the missing releases.
 */
#include "engine/input/ScriptedInputPlayer.h"

#include "engine/input/Input.h"

namespace engine {

void ScriptedInputPlayer::Play(const InputScript& script) {
    m_Queue.insert(m_Queue.end(), script.frames().begin(), script.frames().end());
}

void ScriptedInputPlayer::Advance() {
    if (m_Queue.empty()) return;
    for (const ScriptedEvent& event : m_Queue.front())
        Report(event);
    // A frame without events is dropped like the others, which is how a wait takes up time.
    m_Queue.pop_front();
}

void ScriptedInputPlayer::Stop() {
    m_Queue.clear();
    // Report erases from the held set as it sends each release, so these loops walk copies;
    // walking the member itself would leave the loop on an erased element.
    for (Key key : std::set<Key>(m_HeldKeys))
        Report(ScriptedKey{key, false});
    for (int button : std::set<int>(m_HeldButtons))
        Report(ScriptedMouseButton{button, false});
    for (const auto& [finger, position] : std::map<int, glm::vec2>(m_HeldFingers))
        Report(ScriptedTouch{finger, position, false});
}

void ScriptedInputPlayer::Report(const ScriptedEvent& event) {
    // Everything held is remembered, so that stopping can let go of it.
    if (const auto* key = std::get_if<ScriptedKey>(&event)) {
        m_Input.ReportKey(key->key, key->pressed);
        if (key->pressed) {
            m_HeldKeys.insert(key->key);
        } else {
            m_HeldKeys.erase(key->key);
        }
    } else if (const auto* move = std::get_if<ScriptedMouseMove>(&event)) {
        m_Input.ReportMouseMove(move->position);
    } else if (const auto* button = std::get_if<ScriptedMouseButton>(&event)) {
        m_Input.ReportMouseButton(button->button, button->pressed);
        if (button->pressed) {
            m_HeldButtons.insert(button->button);
        } else {
            m_HeldButtons.erase(button->button);
        }
    } else if (const auto* scroll = std::get_if<ScriptedScroll>(&event)) {
        m_Input.ReportScroll(scroll->delta);
    } else if (const auto* touch = std::get_if<ScriptedTouch>(&event)) {
        m_Input.ReportTouch(touch->finger, touch->position, touch->down);
        if (touch->down) {
            // Each move overwrites the position, so Stop lifts the finger where it last was, not
            // where it landed.
            m_HeldFingers[touch->finger] = touch->position;
        } else {
            m_HeldFingers.erase(touch->finger);
        }
    }
}

}  // namespace engine
