/*
 * Turns raw reports into per-frame input state. The Report calls write only to pending fields, and
 * BeginFrame folds those into the fields the getters read, so the keys, mouse and touches the game
 * sees stay fixed between two BeginFrame calls. Buttons keep a pending level plus a sticky press
 * flag, scroll adds up, and touch reports queue in order of arrival.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

bool Input::anyKey() const {
    return std::any_of(m_Held.begin(), m_Held.end(), [](bool held) { return held; }) ||
           std::any_of(m_MouseHeld.begin(), m_MouseHeld.end(), [](bool held) { return held; });
}

float Input::GetKeyAxis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) const {
    float value = 0.0f;
    // Two keys held on one side still give 1, not 2.
    if (GetKey(positive) || GetKey(positiveAlt)) value += 1.0f;
    if (GetKey(negative) || GetKey(negativeAlt)) value -= 1.0f;
    return value;
}

void Input::ReportKey(Key key, bool pressed) {
    if (key == Key::Count || m_KeysBlocked) return;
    const std::size_t at = Index(key);
    m_PendingHeld[at] = pressed;
    // Stays set after a release, so a press and release between two frames isn't lost.
    if (pressed) m_PendingPressed[at] = true;
}

void Input::ReportMouseMove(const glm::vec2& position) {
    m_PendingMousePosition = position;
}

void Input::ReportMouseButton(int button, bool pressed) {
    if (!InRange(button)) return;
    m_PendingMouseHeld[button] = pressed;
    if (pressed) m_PendingMousePressed[button] = true;
}

void Input::ReportScroll(const glm::vec2& delta) {
    m_PendingScroll += delta;
}

void Input::ReportTouch(int fingerId, const glm::vec2& position, bool down) {
    m_PendingTouches.push_back(TouchReport{fingerId, position, down});
}

void Input::ReleaseAll() {
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        // Goes through the pending state, so the up edges appear at the next BeginFrame.
        if (m_PendingHeld[key]) ReportKey(static_cast<Key>(key), false);
    }
    for (int button = 0; button < kMouseButtons; ++button) {
        if (m_PendingMouseHeld[button]) ReportMouseButton(button, false);
    }
    for (const Touch& touch : m_Touches) {
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
            ReportTouch(touch.fingerId, touch.position, false);
        }
    }
}

void Input::SetKeysBlocked(bool blocked) {
    if (blocked == m_KeysBlocked) return;
    if (blocked) {
        for (std::size_t key = 0; key < kKeyCount; ++key) {
            // Must come before the flag is set, because ReportKey ignores calls while keys are
            // blocked.
            if (m_PendingHeld[key]) ReportKey(static_cast<Key>(key), false);
        }
    }
    m_KeysBlocked = blocked;
}

namespace {
// Held is the state reported last; a press released again before the frame began (a quick tap) still holds
// for this one frame, so the game sees it go down now and up the next frame.
template <std::size_t N>
void AdvanceButtons(std::array<bool, N>& held, std::array<bool, N>& down, std::array<bool, N>& up,
                    const std::array<bool, N>& pendingHeld, std::array<bool, N>& pendingPressed) {
    for (std::size_t i = 0; i < N; ++i) {
        const bool wasHeld = held[i];
        // For a tap between frames pendingPressed is true and pendingHeld false: held and down
        // become true now, and up follows in the next frame. If the button was already held, a
        // release, press and release between frames reads simply as up.
        const bool tapped = pendingPressed[i] && !pendingHeld[i] && !wasHeld;
        held[i] = pendingHeld[i] || tapped;
        down[i] = !wasHeld && held[i];
        up[i] = wasHeld && !held[i];
        pendingPressed[i] = false;
    }
}
}  // namespace

void Input::BeginFrame() {
    AdvanceButtons(m_Held, m_Down, m_Up, m_PendingHeld, m_PendingPressed);
    AdvanceButtons(m_MouseHeld, m_MouseDown, m_MouseUp, m_PendingMouseHeld, m_PendingMousePressed);
    m_MousePosition = m_PendingMousePosition;
    m_Scroll = m_PendingScroll;
    // Scroll is an amount per frame and restarts at zero; the mouse position is a level and is
    // kept.
    m_PendingScroll = glm::vec2(0.0f);

    // Touches that ended last frame are gone; the rest become stationary unless reported again.
    std::erase_if(m_Touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    // Runs after the erase, since it overwrites the Ended phase that the erase looks for.
    for (Touch& touch : m_Touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    std::vector<TouchReport> carried;
    for (const TouchReport& report : m_PendingTouches) {
        auto existing = std::find_if(m_Touches.begin(), m_Touches.end(),
                                     [&](const Touch& touch) { return touch.fingerId == report.fingerId; });
        // An up report for a finger that isn't tracked is dropped.
        if (existing == m_Touches.end()) {
            if (report.down)
                m_Touches.push_back(Touch{report.fingerId, report.position, {}, TouchPhase::Began});
            continue;
        }
        if (existing->phase == TouchPhase::Began && !report.down) {
            carried.push_back(report);  // a touch that began this frame ends the next one
            continue;
        }
        // Deltas add up over several reports: x going from 10 to 14 to 20 gives 4 + 6 = 10.
        existing->deltaPosition += report.position - existing->position;
        existing->position = report.position;
        if (!report.down) {
            existing->phase = TouchPhase::Ended;
        } else if (existing->phase != TouchPhase::Began && existing->deltaPosition != glm::vec2(0.0f)) {
            existing->phase = TouchPhase::Moved;
        }
    }
    // Carried releases go to the front of the queue, ahead of reports that arrive before the next
    // frame.
    m_PendingTouches = std::move(carried);
}

}  // namespace engine
