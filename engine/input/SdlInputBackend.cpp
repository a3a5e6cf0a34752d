/*
 * Translates SDL events into reports to Input, and keeps the screen size, focus, background and
 * quit state up to date. Pump first brings SDL's mouse mode in line with the game's cursor lock,
 * then drains the event queue through Handle, which passes window and finger events on to their
 * own handlers. Mouse positions go through FromWindow, which depends on the scale that
 * RefreshPixelScale takes at construction and after each size change. Losing focus releases all
 * input and forgets the finger numbers.
 */
#include "engine/input/SdlInputBackend.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/SdlKeyMap.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

namespace engine {

namespace {
// The engine's buttons: 0 left, 1 right, 2 middle.
int MouseButtonFromSdl(Uint8 button) {
    // SDL numbers the middle button before the right one, so subtracting one would swap them.
    // Other buttons become -1, which Handle passes on as it is.
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

SdlInputBackend::SdlInputBackend(Input& input, Screen& screen, const Window* window)
    : m_Input(input), m_Screen(screen), m_Window(window) {
    RefreshPixelScale();
}

void SdlInputBackend::Pump() {
    // Done before the events, so that the motion handled below is read in the mode the game now
    // wants.
    ApplyCursorLock();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Handle(event);
}

void SdlInputBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            m_QuitRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            m_InBackground = true;
            LoseFocus();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            // Only the background flag is cleared here; m_HasFocus comes back with
            // SDL_WINDOWEVENT_FOCUS_GAINED.
            m_InBackground = false;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys repeat; the game sees one press.
            if (event.key.repeat != 0) break;
            m_Input.ReportKey(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // SDL repeats every touch as a mouse event; the finger events already report it.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // SDL's y grows downwards, hence the minus sign: at two pixels per point, a travel of
            // (3, -4) moves the pointer by (6, 8). The sum is not clamped to the screen.
            if (m_CursorLocked) {
                // A locked pointer stays put on screen; its travel is reported so that looking still works.
                m_LockedPointer +=
                    glm::vec2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)) *
                    m_PixelsPerPoint;
                m_Input.ReportMouseMove(m_LockedPointer);
                break;
            }
            m_Input.ReportMouseMove(
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // The position goes first, so that the press counts at the place of the click even if
            // no motion event came before it. A locked pointer keeps its travelled position
            // instead.
            if (!m_CursorLocked) {
                m_Input.ReportMouseMove(
                    FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            m_Input.ReportMouseButton(MouseButtonFromSdl(event.button.button),
                                      event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            // SDL negates the wheel values when the direction is flipped; multiplying by -1 undoes
            // that, so the sign means the same on every system.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            m_Input.ReportScroll(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        default:
            break;
    }
}

void SdlInputBackend::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event carries the size in window points, which on a high-density screen is less
            // than the drawable size, so the window is asked for its pixels when there is one.
            if (m_Window != nullptr) {
                const glm::ivec2 pixels = m_Window->drawableSize();
                m_Screen.SetSize(pixels.x, pixels.y);
            } else {
                m_Screen.SetSize(event.data1, event.data2);
            }
            RefreshPixelScale();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_HasFocus = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            LoseFocus();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            m_QuitRequested = true;
            break;
        default:
            break;
    }
}

void SdlInputBackend::HandleFinger(const SDL_TouchFingerEvent& event) {
    // SDL can make touches out of the mouse; the mouse already reports itself.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const bool landing = event.type == SDL_FINGERDOWN;
    // Only a landing finger may take a new number; motion and lifting must find the one given
    // earlier.
    const std::optional<int> number = FingerNumber(event.fingerId, landing);
    if (!number) return;  // a finger that landed before focus was lost
    // Finger positions are fractions of the window, from the top-left.
    const glm::vec2 position(event.x * static_cast<float>(m_Screen.width()),
                             (1.0f - event.y) * static_cast<float>(m_Screen.height()));
    const bool down = event.type != SDL_FINGERUP;
    m_Input.ReportTouch(*number, position, down);
    // The slot is emptied rather than erased, because a finger's number is its index and erasing
    // would renumber the fingers after it.
    if (!down) m_Fingers[static_cast<std::size_t>(*number)].reset();
}

std::optional<int> SdlInputBackend::FingerNumber(SDL_FingerID finger, bool landing) {
    const auto known = std::find(m_Fingers.begin(), m_Fingers.end(), std::optional<SDL_FingerID>(finger));
    if (known != m_Fingers.end()) return static_cast<int>(known - m_Fingers.begin());
    if (!landing) return std::nullopt;
    // With fingers 0 and 1 down, lifting 0 empties slot 0; the next finger to land becomes 0 again
    // while the other stays 1. The list grows only when no slot is empty.
    auto free = std::find(m_Fingers.begin(), m_Fingers.end(), std::nullopt);
    if (free == m_Fingers.end()) free = m_Fingers.insert(m_Fingers.end(), std::nullopt);
    *free = finger;
    return static_cast<int>(free - m_Fingers.begin());
}

void SdlInputBackend::ApplyCursorLock() {
    const bool locked = m_Input.cursorLocked();
    if (locked == m_CursorLocked) return;
    // Relative mode hides the cursor and keeps it in the window.
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0) return;  // retried next frame
    m_CursorLocked = locked;
    // Travel starts from the current position, so the first locked motion reports a small step and
    // not a jump.
    if (locked) m_LockedPointer = m_Input.mousePosition();
}

void SdlInputBackend::LoseFocus() {
    m_HasFocus = false;
    // The releases for keys, buttons and fingers that go up while the window is unfocused may not
    // arrive here, so everything is let go now. With the numbers cleared, later events of a finger
    // still on the glass are ignored until it lands again.
    m_Input.ReleaseAll();
    m_Fingers.clear();
}

void SdlInputBackend::RefreshPixelScale() {
    m_PixelsPerPoint = glm::vec2(1.0f);
    if (m_Window == nullptr) return;
    const glm::ivec2 points = m_Window->windowSize();
    const glm::ivec2 pixels = m_Window->drawableSize();
    // A window of 800x600 points with 1600x1200 pixels gives (2, 2). A size of zero keeps the
    // scale at 1 and avoids a division by zero.
    if (points.x > 0 && points.y > 0) m_PixelsPerPoint = glm::vec2(pixels) / glm::vec2(points);
}

glm::vec2 SdlInputBackend::FromWindow(float x, float y) const {
    // SDL gives the pixel's top-left corner; the centre of the pixel is where the pointer is.
    const glm::vec2 pixels = (glm::vec2(x, y) + 0.5f) * m_PixelsPerPoint;
    // At scale 2 and height 1200, the point (10, 20) becomes (21, 41) from the top, which is (21,
    // 1159) from the bottom.
    return glm::vec2(pixels.x, static_cast<float>(m_Screen.height()) - pixels.y);
}

}  // namespace engine
