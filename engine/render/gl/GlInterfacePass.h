#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlTextureCache;
class UiDrawList;
struct RenderStats;

// Draws the interface's triangles over the screen in their order, blended, clipped to their rectangles.
class GlInterfacePass {
public:
    explicit GlInterfacePass(GlProgram program);

    // Draws from the list's index `firstIndex` on: what comes before it is hidden under a later quad.
    void Draw(const UiDrawList& list, const glm::ivec2& screenSize, std::uint32_t firstIndex,
              GlTextureCache& textures, std::uint64_t frame, RenderStats& stats);

private:
    GlProgram m_Program;
    GLint m_ScreenSize;
    GlName m_VertexArray;
    GlName m_Vertices;
    GlName m_Indices;
};

}  // namespace engine
