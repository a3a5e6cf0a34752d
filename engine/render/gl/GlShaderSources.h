#pragma once

#include <string_view>

namespace engine {

// The renderer's shaders, in the GLSL that OpenGL 3.3 core and OpenGL ES 3.0 share (the version line is
// added when they are built).

// Lit, flat-shaded meshes, instanced (each instance brings its model and normal matrices), with the sun,
// ambient light and distance fog. With a screen shift it draws the mesh moved across the screen by that many
// pixels: the outline pass draws shifted copies around the silhouette. The light is worked out per vertex
// (a flat face's corners share its normal, so its pixels come out the same) and only the texture and the fog
// per pixel, since a software renderer pays for every instruction on every pixel. Built in variants for the
// same reason: FOG_MODE defined as 0 to 3 (off, linear, exponential, exponential squared) and TEXTURED
// defined for materials with a texture (the others take their colour from the material and the vertices
// alone, and draw the outline's solid colour).
extern const std::string_view kMeshVertexShader;
extern const std::string_view kMeshFragmentShader;

// The interface's triangles in screen pixels, tinted and textured.
extern const std::string_view kInterfaceVertexShader;
extern const std::string_view kInterfaceFragmentShader;

// Vertex attribute locations, shared with the code that binds the buffers.
namespace mesh_attribute {
constexpr unsigned kPosition = 0;
constexpr unsigned kNormal = 1;
constexpr unsigned kUv = 2;
constexpr unsigned kColor = 3;
constexpr unsigned kModel = 4;         // four columns: 4 to 7
constexpr unsigned kNormalMatrix = 8;  // three columns: 8 to 10
}  // namespace mesh_attribute

}  // namespace engine
