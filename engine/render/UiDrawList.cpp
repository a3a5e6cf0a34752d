#include "engine/render/UiDrawList.h"

#include "engine/render/Texture.h"

namespace engine {

void UiDrawList::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Commands.clear();
}

namespace {
// Whether the quad from `corner` (bottom-left, bottom-right, top-right, top-left) is an upright rectangle
// reaching past every edge of the screen.
bool SpansScreen(const UiVertex* corner, const glm::vec2& screenSize) {
    const bool upright =
        corner[0].position.y == corner[1].position.y && corner[1].position.x == corner[2].position.x &&
        corner[2].position.y == corner[3].position.y && corner[3].position.x == corner[0].position.x;
    const glm::vec2 low = glm::min(corner[0].position, corner[2].position);
    const glm::vec2 high = glm::max(corner[0].position, corner[2].position);
    return upright && low.x <= 0.0f && low.y <= 0.0f && high.x >= screenSize.x && high.y >= screenSize.y;
}

// The one texel colour a quad shows when it samples its texture at a single point, as plain colour does
// (the interface's atlas keeps a white block for it): the texels a filtered read there mixes must all be
// that colour. None for a quad that shows a picture.
std::optional<std::uint32_t> SampledTexel(const Texture* texture, const UiVertex* corner) {
    if (texture == nullptr) return 0xFFFFFFFFu;
    if (texture->isRenderTarget()) return std::nullopt;
    for (int i = 1; i < 4; ++i) {
        if (corner[i].uv != corner[0].uv) return std::nullopt;
    }
    const glm::vec2 texel = corner[0].uv * glm::vec2(texture->width(), texture->height()) - 0.5f;
    const glm::ivec2 first(glm::floor(texel));
    const glm::ivec2 last = glm::ivec2(texture->width(), texture->height()) - 1;
    std::optional<std::uint32_t> seen;
    for (const glm::ivec2 offset : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) {
        const glm::ivec2 at = glm::clamp(first + offset, glm::ivec2(0), last);
        const std::uint32_t rgba = texture->GetPixel(at.x, at.y);
        if (seen && *seen != rgba) return std::nullopt;
        seen = rgba;
    }
    return seen;
}

// Whether the quad from `corner` paints only opaque pixels, so blending it changes nothing.
bool IsOpaque(const Texture* texture, const UiVertex* corner) {
    for (int i = 0; i < 4; ++i) {
        if (corner[i].color.a < 1.0f) return false;
    }
    const std::optional<std::uint32_t> texel = SampledTexel(texture, corner);
    return texel && (*texel & 0xFFu) == 0xFFu;
}
}  // namespace

void UiDrawList::AddQuad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                         const glm::vec4& color, const std::optional<glm::vec4>& clipRect) {
    const auto base = static_cast<std::uint32_t>(m_Vertices.size());
    for (int i = 0; i < 4; ++i)
        m_Vertices.push_back(UiVertex{corners[i], uvs[i], color});
    const bool opaque = IsOpaque(texture, &m_Vertices[base]);
    const bool sameBatch =
        !m_Commands.empty() && m_Commands.back().texture == texture && m_Commands.back().clipRect == clipRect;
    if (sameBatch) {
        m_Commands.back().opaque = m_Commands.back().opaque && opaque;
    } else {
        m_Commands.push_back(
            UiDrawCommand{texture, static_cast<std::uint32_t>(m_Indices.size()), 0, clipRect, opaque});
    }
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
        m_Indices.push_back(base + index);
    m_Commands.back().indexCount += 6;
}

glm::vec4 UiDrawList::PlainColorOfQuad(std::uint32_t firstIndex) const {
    const UiDrawCommand* command = nullptr;
    for (const UiDrawCommand& candidate : m_Commands) {
        if (candidate.firstIndex <= firstIndex && firstIndex < candidate.firstIndex + candidate.indexCount)
            command = &candidate;
    }
    const UiVertex* corner = &m_Vertices[m_Indices[firstIndex]];
    const std::optional<std::uint32_t> texel =
        command != nullptr ? SampledTexel(command->texture, corner) : std::nullopt;
    const std::uint32_t rgba = texel.value_or(0xFFFFFFFFu);
    const glm::vec4 texelColor(static_cast<float>((rgba >> 24) & 0xFFu),
                               static_cast<float>((rgba >> 16) & 0xFFu),
                               static_cast<float>((rgba >> 8) & 0xFFu), static_cast<float>(rgba & 0xFFu));
    return corner->color * (texelColor / 255.0f);
}

std::optional<std::uint32_t> UiDrawList::ScreenCoverStart(const glm::vec2& screenSize) const {
    for (auto command = m_Commands.rbegin(); command != m_Commands.rend(); ++command) {
        if (command->clipRect) continue;
        // Latest first; each quad is six indices, the first of them its first corner.
        for (std::uint32_t first = command->firstIndex + command->indexCount; first > command->firstIndex;) {
            first -= 6;
            const UiVertex* corner = &m_Vertices[m_Indices[first]];
            if (SpansScreen(corner, screenSize) && IsOpaque(command->texture, corner)) return first;
        }
    }
    return std::nullopt;
}

}  // namespace engine
