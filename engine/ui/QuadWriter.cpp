/*
 * Moves quads from an element's local space to screen pixels, multiplies in the tint and appends
 * them to the draw list. Begin sets the matrix, tint and clip rectangle that Add uses until the
 * next Begin, so it has to come before an element's quads.
 */
#include "engine/ui/QuadWriter.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace engine::ui {

void QuadWriter::Begin(const glm::mat4& world, const glm::vec4& tint,
                       const std::optional<glm::vec4>& clipRect) {
    m_World = world;
    m_Tint = tint;
    m_Clip = clipRect;
}

glm::vec2 QuadWriter::ToScreen(const glm::vec2& local) const {
    // An overlay is seen straight on, so depth drops out.
    return {m_World[0][0] * local.x + m_World[1][0] * local.y + m_World[3][0],
            m_World[0][1] * local.x + m_World[1][1] * local.y + m_World[3][1]};
}

void QuadWriter::Add(const Texture* texture, const UiQuad& quad, const glm::vec4& color) {
    const glm::vec4 tinted = color * m_Tint;
    if (tinted.a <= 0.0f) return;
    const glm::vec2 screen[4] = {ToScreen(quad.corners[0]), ToScreen(quad.corners[1]),
                                 ToScreen(quad.corners[2]), ToScreen(quad.corners[3])};
    m_List.AddQuad(texture, screen, quad.uvs, tinted, m_Clip);
}

void QuadWriter::AddSolid(const glm::vec2 (&corners)[4], const glm::vec4& color) {
    // All four corners share one texture coordinate, so the texture adds no variation across the
    // quad.
    const glm::vec2 white = m_Atlas.whiteUv();
    Add(&m_Atlas.texture(),
        UiQuad{{corners[0], corners[1], corners[2], corners[3]}, {white, white, white, white}}, color);
}

}  // namespace engine::ui
