/*
 * Gives an OpenGL object a single owner: the name moves from one GlName to another, zero means
 * none is held, and the destructor releases what is left.
 */
#pragma once

#include <utility>

#include <epoxy/gl.h>

namespace engine {

// An OpenGL object owned by name: deleted with the right call when it goes.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program, Shader };

    GlName() = default;
    // Takes ownership; the kind must match the name, as it picks the delete call.
    GlName(Kind kind, GLuint name) : m_Kind(kind), m_Name(name) {}
    ~GlName() { Release(); }
    GlName(GlName&& other) noexcept : m_Kind(other.m_Kind), m_Name(std::exchange(other.m_Name, 0)) {}
    // Deletes the object held so far before taking the other's; without the self check, that would
    // delete the very one being kept.
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            Release();
            m_Kind = other.m_Kind;
            m_Name = std::exchange(other.m_Name, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    static GlName MakeBuffer();
    static GlName MakeVertexArray();
    static GlName MakeTexture();
    static GlName MakeFramebuffer();
    static GlName MakeRenderbuffer();

    GLuint get() const { return m_Name; }
    explicit operator bool() const { return m_Name != 0; }

private:
    void Release();

    Kind m_Kind = Kind::Buffer;
    GLuint m_Name = 0;
};

}  // namespace engine
