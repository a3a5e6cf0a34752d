#pragma once

#include <string_view>

namespace engine {

// The renderer's shaders, in the GLSL that OpenGL 3.3 core and OpenGL ES 3.0 share (the version line is
// added when they are built).

// Lit, flat-shaded meshes, instanced (each instance brings its model and normal matrices), with the sun,
// ambient light and distance fog. With a screen shift it draws the mesh moved across the screen by that many
// pixels: the outline pass draws shifted copies around the silhouette. Since a software renderer pays for
// every instruction on every pixel, the light is worked out per vertex (a flat face's corners share its
// normal, so its pixels come out the same), and so is the distance into the fog unless FOG_PER_PIXEL is
// defined: it blends between a triangle's corners close enough to the true distance on triangles short
// against the fog's depth; longer ones need it per pixel. Built in variants for the same reason: FOG_MODE
// defined as 0 to 3 (off, linear, exponential, exponential squared) and TEXTURED defined for materials with
// a texture (the others take their colour from the material and the vertices alone, and draw the outline's
// solid colour). kMeshFog, the fog's uniforms and curve, goes before both stages.
extern const std::string_view kMeshVertexShader;
extern const std::string_view kMeshFragmentShader;
extern const std::string_view kMeshFog;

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
