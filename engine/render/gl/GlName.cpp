/*
 * Creates OpenGL objects one at a time and deletes each with the call that fits its kind. Programs
 * and shaders have no maker here, but Release handles them once a GlName holds one. Creating and
 * deleting both need the GL context current.
 */
#include "engine/render/gl/GlName.h"

namespace engine {

namespace {
template <class Generate>
GLuint Generated(Generate generate) {
    // The glGen calls fill an array of names, here of length one.
    GLuint name = 0;
    generate(1, &name);
    return name;
}
}  // namespace

GlName GlName::MakeBuffer() {
    return GlName(Kind::Buffer, Generated(glGenBuffers));
}

GlName GlName::MakeVertexArray() {
    return GlName(Kind::VertexArray, Generated(glGenVertexArrays));
}

GlName GlName::MakeTexture() {
    return GlName(Kind::Texture, Generated(glGenTextures));
}

GlName GlName::MakeFramebuffer() {
    return GlName(Kind::Framebuffer, Generated(glGenFramebuffers));
}

GlName GlName::MakeRenderbuffer() {
    return GlName(Kind::Renderbuffer, Generated(glGenRenderbuffers));
}

void GlName::Release() {
    if (m_Name == 0) return;
    switch (m_Kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &m_Name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &m_Name);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &m_Name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &m_Name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &m_Name);
            break;
        case Kind::Program:
            glDeleteProgram(m_Name);
            break;
        case Kind::Shader:
            glDeleteShader(m_Name);
            break;
    }
    // Zero marks it empty, so a second Release does nothing.
    m_Name = 0;
}

}  // namespace engine
