#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

namespace engine {

// Which OpenGL the window's context speaks: desktop OpenGL 3.3 core, or OpenGL ES 3.0 as on phones (on the
// desktop through EGL, as Mesa offers it).
enum class GlFlavour { Desktop, Es };

// Android has only ES; a desktop build may be made to run the phone's path by default.
#if defined(__ANDROID__) || LOCKUP_GLES_BY_DEFAULT
inline constexpr GlFlavour kDefaultGlFlavour = GlFlavour::Es;
#else
inline constexpr GlFlavour kDefaultGlFlavour = GlFlavour::Desktop;
#endif

struct WindowConfig {
    std::string title = "Lockup";
    int width = 1280;  // in window points; the drawable may have more pixels on a high-density screen
    int height = 720;
    bool resizable = true;
    // Off by default: the run loop paces frames to the target frame rate itself.
    bool vsync = false;
    bool hidden = false;
    GlFlavour flavour = kDefaultGlFlavour;
};

// The game's window with its OpenGL context, current on the thread that opened it. The context is OpenGL
// 3.3 core or OpenGL ES 3.0 (always ES on Android); the renderer uses only what both have.
class Window {
public:
    // Null when no window or context can be made, with SDL's reason in `failure`.
    static std::unique_ptr<Window> Open(const WindowConfig& config, std::string& failure);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows the frame just drawn.
    void SwapBuffers();
    // Returns whether the driver accepted the change.
    bool SetVsync(bool enabled);
    void SetTitle(const std::string& title);

    glm::ivec2 windowSize() const;
    glm::ivec2 drawableSize() const;
    std::uint32_t id() const { return SDL_GetWindowID(m_Window); }
    // "3.3 (Core Profile) Mesa ..." and the like, for the log.
    std::string DescribeContext() const;

private:
    Window(SDL_Window* window, SDL_GLContext context) : m_Window(window), m_Context(context) {}

    SDL_Window* m_Window;
    SDL_GLContext m_Context;
};

}  // namespace engine
