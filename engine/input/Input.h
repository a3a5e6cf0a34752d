#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The player's keys, mouse and touches as the game reads them each frame. A backend (the window, or scripted
// input for tests and the bot) reports raw events between frames; `BeginFrame` turns them into this frame's
// state, so "down" and "up" last exactly one frame. Screen positions have their origin at the bottom-left.
class Input {
public:
    static constexpr int kMouseButtons = 3;

    bool GetKey(Key key) const { return m_Held[Index(key)]; }
    bool GetKeyDown(Key key) const { return m_Down[Index(key)]; }
    bool GetKeyUp(Key key) const { return m_Up[Index(key)]; }
    bool anyKey() const;
    // -1, 0 or 1 from one or two keys a side (letter keys and arrows): both sides held cancel out.
    float GetKeyAxis(Key negative, Key positive) const {
        return GetKeyAxis(negative, negative, positive, positive);
    }
    float GetKeyAxis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) const;

    const glm::vec2& mousePosition() const { return m_MousePosition; }
    bool GetMouseButton(int button) const { return InRange(button) && m_MouseHeld[button]; }
    bool GetMouseButtonDown(int button) const { return InRange(button) && m_MouseDown[button]; }
    bool GetMouseButtonUp(int button) const { return InRange(button) && m_MouseUp[button]; }
    const glm::vec2& mouseScrollDelta() const { return m_Scroll; }

    int touchCount() const { return static_cast<int>(m_Touches.size()); }
    const Touch& GetTouch(int index) const { return m_Touches.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return m_Touches; }

    // The game's wish for the pointer: locked to the window and hidden (looking around), or free and shown.
    // A window backend applies it; without one it is only kept.
    bool cursorLocked() const { return m_CursorLocked; }
    void SetCursorLocked(bool locked) { m_CursorLocked = locked; }

    // Events from a backend, between frames.
    void ReportKey(Key key, bool pressed);
    void ReportMouseMove(const glm::vec2& position);
    void ReportMouseButton(int button, bool pressed);
    void ReportScroll(const glm::vec2& delta);
    void ReportTouch(int fingerId, const glm::vec2& position, bool down);
    // The window lost focus: everything held is released.
    void ReleaseAll();
    // While the keys are blocked (a full-screen ad covers the game, as another app's screen would on a
    // phone) every key reads up and presses are dropped; a key still held when they are unblocked stays up
    // until pressed anew. The pointer is not blocked: what covers the game takes its taps itself.
    void SetKeysBlocked(bool blocked);
    bool keysBlocked() const { return m_KeysBlocked; }

    // Called by the frame loop first thing every frame.
    void BeginFrame();

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static bool InRange(int button) { return button >= 0 && button < kMouseButtons; }

    struct TouchReport {
        int fingerId;
        glm::vec2 position;
        bool down;
    };

    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
    std::array<bool, kKeyCount> m_Held{};
    std::array<bool, kKeyCount> m_Down{};
    std::array<bool, kKeyCount> m_Up{};
    std::array<bool, kKeyCount> m_PendingHeld{};
    std::array<bool, kKeyCount> m_PendingPressed{};  // pressed at some point since the last frame

    glm::vec2 m_MousePosition{0.0f};
    glm::vec2 m_PendingMousePosition{0.0f};
    std::array<bool, kMouseButtons> m_MouseHeld{};
    std::array<bool, kMouseButtons> m_MouseDown{};
    std::array<bool, kMouseButtons> m_MouseUp{};
    std::array<bool, kMouseButtons> m_PendingMouseHeld{};
    std::array<bool, kMouseButtons> m_PendingMousePressed{};
    glm::vec2 m_Scroll{0.0f};
    glm::vec2 m_PendingScroll{0.0f};

    std::vector<Touch> m_Touches;
    std::vector<TouchReport> m_PendingTouches;
    bool m_CursorLocked = false;
    bool m_KeysBlocked = false;
};

}  // namespace engine
