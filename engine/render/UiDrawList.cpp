#include "engine/render/UiDrawList.h"

#include "engine/render/Texture.h"

namespace engine {

void UiDrawList::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Commands.clear();
}

void UiDrawList::AddQuad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                         const glm::vec4& color, const std::optional<glm::vec4>& clipRect) {
    const auto base = static_cast<std::uint32_t>(m_Vertices.size());
    for (int i = 0; i < 4; ++i)
        m_Vertices.push_back(UiVertex{corners[i], uvs[i], color});
    const bool sameBatch =
        !m_Commands.empty() && m_Commands.back().texture == texture && m_Commands.back().clipRect == clipRect;
    if (!sameBatch) {
        m_Commands.push_back(
            UiDrawCommand{texture, static_cast<std::uint32_t>(m_Indices.size()), 0, clipRect});
    }
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
        m_Indices.push_back(base + index);
    m_Commands.back().indexCount += 6;
}

namespace {
// Whether the quad from `corner` (bottom-left, bottom-right, top-right, top-left) is an upright rectangle
// reaching past every edge of the screen, opaque at each corner.
bool SpansScreenOpaquely(const UiVertex* corner, const glm::vec2& screenSize) {
    for (int i = 0; i < 4; ++i) {
        if (corner[i].color.a < 1.0f) return false;
    }
    const bool upright =
        corner[0].position.y == corner[1].position.y && corner[1].position.x == corner[2].position.x &&
        corner[2].position.y == corner[3].position.y && corner[3].position.x == corner[0].position.x;
    const glm::vec2 low = glm::min(corner[0].position, corner[2].position);
    const glm::vec2 high = glm::max(corner[0].position, corner[2].position);
    return upright && low.x <= 0.0f && low.y <= 0.0f && high.x >= screenSize.x && high.y >= screenSize.y;
}

// Whether the quad's texture is opaque wherever the quad samples it. Plain colour samples one point of its
// texture (the interface's atlas keeps a white block for it): the texels a filtered read there mixes must all
// be opaque. A quad showing a picture is taken as see-through.
bool SamplesOpaquely(const Texture* texture, const UiVertex* corner) {
    if (texture == nullptr) return true;
    if (texture->isRenderTarget()) return false;
    for (int i = 1; i < 4; ++i) {
        if (corner[i].uv != corner[0].uv) return false;
    }
    const glm::vec2 texel = corner[0].uv * glm::vec2(texture->width(), texture->height()) - 0.5f;
    const glm::ivec2 first(glm::floor(texel));
    const glm::ivec2 last = glm::ivec2(texture->width(), texture->height()) - 1;
    for (const glm::ivec2 offset : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) {
        const glm::ivec2 at = glm::clamp(first + offset, glm::ivec2(0), last);
        if ((texture->GetPixel(at.x, at.y) & 0xFFu) != 0xFFu) return false;
    }
    return true;
}
}  // namespace

std::optional<std::uint32_t> UiDrawList::ScreenCoverStart(const glm::vec2& screenSize) const {
    for (auto command = m_Commands.rbegin(); command != m_Commands.rend(); ++command) {
        if (command->clipRect) continue;
        // Latest first; each quad is six indices, the first of them its first corner.
        for (std::uint32_t first = command->firstIndex + command->indexCount; first > command->firstIndex;) {
            first -= 6;
            const UiVertex* corner = &m_Vertices[m_Indices[first]];
            if (SpansScreenOpaquely(corner, screenSize) && SamplesOpaquely(command->texture, corner))
                return first;
        }
    }
    return std::nullopt;
}

}  // namespace engine
