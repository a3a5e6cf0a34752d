#pragma once

#include <string>

namespace engine {

class Engine;
class GlRenderer;

// Puts an OpenGL renderer in place of the engine's current one, for the window whose context is current.
// Null, with the reason in `failure` and the null renderer kept, when OpenGL cannot start.
GlRenderer* UseOpenGl(Engine& engine, std::string& failure);

}  // namespace engine
