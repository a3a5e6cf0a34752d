/*
 * Draws a UiDrawList onto the default framebuffer with one shader program. The constructor records
 * the vertex layout and index buffer once in a vertex array; Draw refills both buffers, then walks
 * the commands in order, setting scissor, blending and texture for each. With a cover, the quads
 * up to and including it are replaced by a clear. Both need the GL context current.
 */
#include "engine/render/gl/GlInterfacePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/RenderStats.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {

GlInterfacePass::GlInterfacePass(GlProgram program)
    : m_Program(std::move(program)),
      m_ScreenSize(m_Program.Uniform("uScreenSize")),
      m_VertexArray(GlName::MakeVertexArray()),
      m_Vertices(GlName::MakeBuffer()),
      m_Indices(GlName::MakeBuffer()) {
    // The vertex array remembers, for each attribute, the buffer bound when its pointer is set,
    // and also the index buffer binding. So the vertex buffer is bound before the attributes, and
    // the array is let go only after the index buffer.
    glBindVertexArray(m_VertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.get());
    const auto attribute = [](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, uv));
    attribute(2, 4, offsetof(UiVertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices.get());
    glBindVertexArray(0);
    glUseProgram(m_Program.get());
    // Unit 0 is the one Draw activates; the program keeps the value, so setting it once is enough.
    glUniform1i(m_Program.Uniform("uTexture"), 0);
}

void GlInterfacePass::Draw(const UiDrawList& list, const glm::ivec2& screenSize,
                           std::optional<std::uint32_t> cover, GlTextureCache& textures, std::uint64_t frame,
                           RenderStats& stats) {
    if (list.commands().empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    // Clearing obeys the scissor, so a rectangle left over from earlier drawing would confine it.
    glDisable(GL_SCISSOR_TEST);
    std::uint32_t firstIndex = 0;
    if (cover) {
        // A clear fills the screen far faster than a quad the size of it, to the same pixels.
        const glm::vec4 color = list.PlainColorOfQuad(*cover);
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
        firstIndex = *cover + 6;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Alpha has factors of its own so that an opaque screen stays opaque: 0.5 over 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(m_Program.get());
    glUniform2f(m_ScreenSize, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    glBindVertexArray(m_VertexArray.get());
    // The array buffer binding is not part of the vertex array, so it is bound again here; the
    // index buffer comes with the array.
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UiVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);

    for (const UiDrawCommand& command : list.commands()) {
        if (command.indexCount == 0) continue;
        bool uploaded = false;
        const GLuint texture = textures.Prepare(command.texture, frame, uploaded);
        if (uploaded) ++stats.uploads;
        // Hidden commands keep their textures ready all the same, for when what hides them goes.
        const std::uint32_t end = command.firstIndex + command.indexCount;
        if (end <= firstIndex) continue;
        // With a cover at 12, drawing starts at 18: a command over indices 6 to 29 draws 12 of
        // them, from byte 72.
        const std::uint32_t first = std::max(command.firstIndex, firstIndex);
        if (command.clipRect) {
            const glm::vec4 clip = *command.clipRect;
            glEnable(GL_SCISSOR_TEST);
            // A negative width or height is a GL error, so both are held at zero, which clips
            // everything away.
            glScissor(static_cast<GLint>(std::floor(clip.x)), static_cast<GLint>(std::floor(clip.y)),
                      static_cast<GLsizei>(std::ceil(std::max(clip.z, 0.0f))),
                      static_cast<GLsizei>(std::ceil(std::max(clip.w, 0.0f))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (command.opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        ++stats.interfaceDrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
