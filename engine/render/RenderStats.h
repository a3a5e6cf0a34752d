#pragma once

#include <cstddef>

namespace engine {

// What the renderer did in its last frame.
struct RenderStats {
    int views = 0;
    int drawCalls = 0;  // every call that draws, the interface's and the outlines' included
    int interfaceDrawCalls = 0;
    int outlineDrawCalls = 0;
    std::size_t renderersDrawn = 0;  // summed over the views
    std::size_t renderersCulled = 0;
    std::size_t triangles = 0;  // of the scene's meshes, summed over the views
    int uploads = 0;            // meshes and textures sent to the GPU
    double planMilliseconds = 0.0;
    double drawMilliseconds = 0.0;  // issuing the draws, not waiting for the GPU to finish them
};

}  // namespace engine
