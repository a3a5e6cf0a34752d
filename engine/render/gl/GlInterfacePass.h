#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlTextureCache;
class UiDrawList;
struct RenderStats;

// Draws the interface's triangles over the screen in their order, clipped to their rectangles, blended
// unless they are opaque.
class GlInterfacePass {
public:
    explicit GlInterfacePass(GlProgram program);

    // With a `cover` (see UiDrawList::ScreenCoverStart) the screen is cleared to the covering quad's colour
    // and the drawing goes on after it: what comes before is hidden.
    void Draw(const UiDrawList& list, const glm::ivec2& screenSize, std::optional<std::uint32_t> cover,
              GlTextureCache& textures, std::uint64_t frame, RenderStats& stats);

private:
    GlProgram m_Program;
    GLint m_ScreenSize;
    GlName m_VertexArray;
    GlName m_Vertices;
    GlName m_Indices;
};

}  // namespace engine
