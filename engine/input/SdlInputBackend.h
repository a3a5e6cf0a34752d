#pragma once

#include <optional>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

namespace engine {

class Input;
class Screen;
class Window;

// Turns SDL's events into the engine's input (keys, mouse with y counted from the bottom, touches in
// pixels), the screen size, and the requests to quit. The frame loop pumps it in the Input phase, before
// Input::BeginFrame.
class SdlInputBackend {
public:
    // With a window, positions are converted from its points to its drawable pixels (high-density
    // screens); without one they are taken as pixels.
    SdlInputBackend(Input& input, Screen& screen, const Window* window = nullptr);

    // Handles every event waiting in SDL's queue.
    void Pump();
    void Handle(const SDL_Event& event);

    // The window was closed or the system asked the application to quit.
    bool quitRequested() const { return m_QuitRequested; }
    bool hasFocus() const { return m_HasFocus; }
    // On mobile: the application is in the background (the game pauses).
    bool inBackground() const { return m_InBackground; }

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    // Follows the game's cursor lock (Input::cursorLocked).
    void ApplyCursorLock();
    void LoseFocus();
    void RefreshPixelScale();
    // A position in window points from the top-left, as pixels from the bottom-left.
    glm::vec2 FromWindow(float x, float y) const;
    // Touches are numbered 0, 1, 2 ... as fingers land, the lowest free number first.
    std::optional<int> FingerNumber(SDL_FingerID finger, bool landing);

    Input& m_Input;
    Screen& m_Screen;
    const Window* m_Window;
    glm::vec2 m_PixelsPerPoint{1.0f};
    std::vector<std::optional<SDL_FingerID>> m_Fingers;
    bool m_CursorLocked = false;
    // Where a locked pointer has travelled to, in pixels.
    glm::vec2 m_LockedPointer{0.0f};
    bool m_QuitRequested = false;
    bool m_HasFocus = true;
    bool m_InBackground = false;
};

}  // namespace engine
