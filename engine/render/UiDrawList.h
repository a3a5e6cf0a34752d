#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture;

// What the interface draws over the 3D view in one frame: triangles in screen pixels (origin bottom-left,
// y up), textured and tinted, in painter's order. The interface fills it; the renderer draws it as it is.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;  // linear 0..1, multiplied with the texture (premultiplied alpha is not used)
};

struct UiDrawCommand {
    const Texture* texture = nullptr;  // null draws plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::optional<glm::vec4> clipRect;  // x, y, width, height in screen pixels
    // Every quad of it opaque at every corner and sampling only opaque texels: drawn without blending,
    // which spares a software renderer reading back each pixel it covers.
    bool opaque = false;
};

class UiDrawList {
public:
    void Clear();

    // Adds a quad from its four corners (bottom-left, bottom-right, top-right, top-left), merging into the
    // last command when the texture and clip are the same, so a whole canvas batches into few draws.
    void AddQuad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                 const glm::vec4& color, const std::optional<glm::vec4>& clipRect = std::nullopt);

    // Where the drawing can start on a screen of `screenSize` pixels: the first index of the last quad that
    // paints every pixel of it in an opaque plain colour, unclipped, since nothing drawn before that quad
    // (the 3D view below included) can show; that quad is as good as clearing the screen to its colour.
    // None when no quad covers the screen so.
    std::optional<std::uint32_t> ScreenCoverStart(const glm::vec2& screenSize) const;

    // The colour the quad from `firstIndex` paints: its tint times the one texel it samples (see
    // ScreenCoverStart).
    glm::vec4 PlainColorOfQuad(std::uint32_t firstIndex) const;

    const std::vector<UiVertex>& vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_Indices; }
    const std::vector<UiDrawCommand>& commands() const { return m_Commands; }

private:
    std::vector<UiVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<UiDrawCommand> m_Commands;
};

}  // namespace engine
