#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/gl/GlName.h"

namespace engine {

// A linked vertex and fragment shader pair. The sources are written once for both OpenGL 3.3 core and
// OpenGL ES 3.0; the version line for the platform is put in front.
class GlProgram {
public:
    // Null with the compiler's or linker's log in `failure`. `defines` (lines of `#define`) go in front of
    // both sources, after the version line.
    static std::optional<GlProgram> Build(std::string_view name, std::string_view vertexSource,
                                          std::string_view fragmentSource, std::string& failure,
                                          std::string_view defines = {});

    GLuint get() const { return m_Program.get(); }
    // -1 for a uniform the shader does not use (setting it is then a no-op, as OpenGL defines).
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_Program.get(), name); }

private:
    explicit GlProgram(GlName program) : m_Program(std::move(program)) {}

    GlName m_Program;
};

}  // namespace engine
