#include "engine/render/UiDrawList.h"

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

}  // namespace engine
