/*
 * Turns shader source text into a linked OpenGL program, or into an error message that says which
 * step failed. Build compiles the vertex stage, then the fragment stage, then links the two, and
 * stops at the first failure with the driver's log in the caller's string. Both stages get the
 * same header and defines, so conditional parts of the two sources agree. All of it needs a
 * current OpenGL context.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

namespace engine {

namespace {
constexpr std::string_view kEsHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kDesktopHeader = "#version 330 core\n";

// The context decides, so one build runs both the desktop's path and the phone's.
std::string_view Header() {
    return epoxy_is_desktop_gl() ? kDesktopHeader : kEsHeader;
}

// The reported length counts the terminating null and is 0 when there is no log. The buffer then
// still holds one null character, so the result is an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

GlName Compile(GLenum stage, std::string_view defines, std::string_view source, std::string& failure) {
    GlName shader(GlName::Kind::Shader, glCreateShader(stage));
    // GLSL wants the version line before anything else, so the defines can only follow it.
    const std::string full = std::string(Header()) + std::string(defines) + std::string(source);
    const char* text = full.c_str();
    glShaderSource(shader.get(), 1, &text, nullptr);
    glCompileShader(shader.get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        failure = InfoLog(shader.get(), false);
        // The empty name tests false, which is how Build sees the failure.
        return GlName();
    }
    return shader;
}
}  // namespace

std::optional<GlProgram> GlProgram::Build(std::string_view name, std::string_view vertexSource,
                                          std::string_view fragmentSource, std::string& failure,
                                          std::string_view defines) {
    std::string why;
    GlName vertex = Compile(GL_VERTEX_SHADER, defines, vertexSource, why);
    if (!vertex) {
        failure = std::string(name) + " vertex shader: " + why;
        return std::nullopt;
    }
    GlName fragment = Compile(GL_FRAGMENT_SHADER, defines, fragmentSource, why);
    if (!fragment) {
        failure = std::string(name) + " fragment shader: " + why;
        return std::nullopt;
    }
    GlName program(GlName::Kind::Program, glCreateProgram());
    glAttachShader(program.get(), vertex.get());
    glAttachShader(program.get(), fragment.get());
    glLinkProgram(program.get());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &linked);
    // Stages that compile separately can still fail here, for example when an input of the
    // fragment shader has no matching output in the vertex shader.
    if (linked != GL_TRUE) {
        failure = std::string(name) + " program: " + InfoLog(program.get(), true);
        return std::nullopt;
    }
    return GlProgram(std::move(program));
}

}  // namespace engine
