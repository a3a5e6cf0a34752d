#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/UiDrawList.h"

namespace engine::ui {

class GlyphAtlas;

// Corners and texture coordinates of a quad in an element's local space, counter-clockwise from the
// bottom-left: bottom-left, bottom-right, top-right, top-left. A triangle repeats its last corner.
struct UiQuad {
    glm::vec2 corners[4];
    glm::vec2 uvs[4];
};

// Takes the quads graphics make in their local space and writes them to the draw list in screen pixels,
// with the graphic's tint and its canvas groups' alpha applied. Quads that end up fully transparent are left
// out: an invisible touch area costs no draw. Plain-colour quads sample the atlas's white block, so they
// batch with text.
class QuadWriter {
public:
    QuadWriter(UiDrawList& list, const GlyphAtlas& atlas) : m_List(list), m_Atlas(atlas) {}

    // Sets the element whose quads follow.
    void Begin(const glm::mat4& world, const glm::vec4& tint, const std::optional<glm::vec4>& clipRect);
    void Add(const Texture* texture, const UiQuad& quad, const glm::vec4& color);
    void AddSolid(const glm::vec2 (&corners)[4], const glm::vec4& color);

    const GlyphAtlas& atlas() const { return m_Atlas; }

private:
    glm::vec2 ToScreen(const glm::vec2& local) const;

    UiDrawList& m_List;
    const GlyphAtlas& m_Atlas;
    glm::mat4 m_World{1.0f};
    glm::vec4 m_Tint{1.0f};
    std::optional<glm::vec4> m_Clip;
};

}  // namespace engine::ui
