/*
 * Opens an SDL window with an OpenGL context and wraps the SDL calls that act on them. Open starts
 * SDL's video, states the context wanted, then makes the window and the context, undoing the
 * earlier steps when one fails. A Window therefore holds both from its construction, and its
 * destructor releases them in reverse order.
 */
#include "engine/window/Window.h"

#include <epoxy/gl.h>

namespace engine {

namespace {
// Must run before the window is made, because SDL chooses the window's pixel format from these
// attributes. The colour, depth and stencil sizes are minimums.
void RequestContext(GlFlavour flavour) {
    const bool es = flavour == GlFlavour::Es;
#if !defined(__ANDROID__)
    // On X11 SDL would ask GLX for an ES profile; EGL is the way phones (and Mesa's ES drivers) make one.
    // Read when the GL library loads, that is when the window is made.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, es ? "1" : "0");
#endif
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowConfig& config, std::string& failure) {
    // SDL counts these calls, so each successful one needs exactly one matching quit, here on
    // failure or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    RequestContext(config.flavour);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= config.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
    if (window == nullptr) {
        failure = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        // The error is read before the cleanup, whose calls could replace it.
        failure = std::string("no OpenGL context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto opened = std::unique_ptr<Window>(new Window(window, context));
    // The result is ignored: a driver that refuses the swap interval does not stop the window from
    // opening.
    opened->SetVsync(config.vsync);
    return opened;
}

Window::~Window() {
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(m_Window);
}

// Acts on the context current on the calling thread; an interval of 1 waits for the vertical
// refresh, 0 swaps at once.
bool Window::SetVsync(bool enabled) {
    return SDL_GL_SetSwapInterval(enabled ? 1 : 0) == 0;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(m_Window, title.c_str());
}

glm::ivec2 Window::windowSize() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

std::string Window::DescribeContext() const {
    const auto text = [](GLenum name) {
        // glGetString gives null on an error, from which a std::string must not be built.
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value != nullptr ? value : "?");
    };
    return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

}  // namespace engine
