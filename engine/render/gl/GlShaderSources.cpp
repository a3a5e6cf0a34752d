/*
 * Holds the GLSL text that draws the meshes and the interface. For meshes, the vertex stage places
 * and lights each corner, and the fragment stage adds the texture and then the fog. Both mesh
 * stages need FOG_MODE and the fog text put in front of them, because they call FogCoordinate
 * without declaring it. The outputs of a vertex stage must match the inputs of its fragment stage
 * under the same defines, or the program does not link.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

// Multiplying the screen shift by clip.w cancels the later division by w: 3 pixels in a view 1280
// wide move a point by 6 / 1280 of the -1 to 1 range, which is 3 pixels at any depth. A zero
// normal stays zero instead of being divided by its length, and then gets ambient light alone.
const std::string_view kMeshVertexShader = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;

uniform mat4 uViewProjection;
uniform vec2 uScreenShift;  // in pixels
uniform vec2 uViewportSize;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uUnlit;
uniform float uSolid;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
#ifdef TEXTURED
uniform vec4 uTextureTransform;  // scale in xy, offset in zw
#endif
#if FOG_MODE != 0
uniform vec3 uCameraPosition;
#endif

// Lit colour and alpha; a textured surface multiplies in its texel and adds its glow per pixel.
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
#if FOG_MODE != 0
#ifdef FOG_PER_PIXEL
out vec3 vFromCamera;
#else
out float vFog;
#endif
#endif

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 clip = uViewProjection * world;
    // Moved across the screen by the same pixels at any distance, its depth unchanged.
    clip.xy += 2.0 * uScreenShift / uViewportSize * clip.w;

    // A face's corners share its normal, so lighting them here lights every pixel of the face alike.
    vec3 normal = aNormalMatrix * aNormal;
    float normalLength2 = dot(normal, normal);
    normal = normalLength2 > 0.0 ? normal * inversesqrt(normalLength2) : vec3(0.0);
    vec3 light = mix(uAmbient + uSunColor * max(dot(normal, uTowardSun), 0.0), vec3(1.0), uUnlit);
    vec4 base = uSolid > 0.5 ? uColor : uColor * aColor;
#ifdef TEXTURED
    vColor = vec4(base.rgb * light, base.a);
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
#else
    vColor = vec4(base.rgb * light + uEmission, base.a);
#endif
#if FOG_MODE != 0
#ifdef FOG_PER_PIXEL
    vFromCamera = world.xyz - uCameraPosition;
#else
    vFog = FogCoordinate(length(world.xyz - uCameraPosition));
#endif
#endif
    gl_Position = clip;
}
)glsl";

// The identity test keeps a coordinate of exactly 1 from wrapping to 0 on untiled textures. Fog is
// mixed in last, so it also dims the glow, and alpha is left alone.
const std::string_view kMeshFragmentShader = R"glsl(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform vec3 uEmission;
uniform vec4 uTextureTransform;
uniform sampler2D uTexture;
#endif
#if FOG_MODE != 0
#ifdef FOG_PER_PIXEL
in vec3 vFromCamera;
#else
in float vFog;
#endif
#endif

out vec4 fragColor;

void main() {
#ifdef TEXTURED
    // A scrolled or scaled texture tiles; textures are clamped at their edges otherwise.
    vec2 uv = vUv;
    if (uTextureTransform != vec4(1.0, 1.0, 0.0, 0.0)) uv = fract(uv);
    vec4 texel = texture(uTexture, uv);
    vec4 color = vec4(vColor.rgb * texel.rgb + uEmission, vColor.a * texel.a);
#else
    vec4 color = vColor;
#endif
#if FOG_MODE != 0
#ifdef FOG_PER_PIXEL
    float visibility = clamp(FogCoordinate(length(vFromCamera)), 0.0, 1.0);
#else
    float visibility = clamp(vFog, 0.0, 1.0);
#endif
    color.rgb = mix(uFogColor, color.rgb, visibility);
#endif
    fragColor = color;
}
)glsl";

// The result is clamped only in the fragment stage, because clamping at the corners would bend the
// blend. With fog from 20 to 100, corners at 10 and 60 give 1.125 and 0.5, and their middle is
// 0.8125, exact for distance 35; clamped corners would give 0.75. The smallest span avoids a
// division by zero.
const std::string_view kMeshFog = R"glsl(
#if FOG_MODE != 0
uniform vec3 uFogParameters;  // start, end, density
uniform vec3 uFogColor;

// The visibility left at a distance, before it is clamped to 0..1: linear fog's is a straight line through
// the distance, so between a triangle's corners it blends as exactly as the distance does.
float FogCoordinate(float distance) {
#if FOG_MODE == 1
    float span = max(uFogParameters.y - uFogParameters.x, 0.0001);
    return (uFogParameters.y - distance) / span;
#elif FOG_MODE == 2
    return exp(-uFogParameters.z * distance);
#else
    float thickness = uFogParameters.z * distance;
    return exp(-thickness * thickness);
#endif
}
#endif
)glsl";

// Maps pixels to the -1 to 1 range with y upward: x = 960 on a screen 1280 wide gives 0.5, and y =
// 0 is the bottom edge.
const std::string_view kInterfaceVertexShader = R"glsl(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

// A white texel leaves the plain vertex colour, and a white vertex colour leaves the texture as it
// is.
const std::string_view kInterfaceFragmentShader = R"glsl(
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;

out vec4 fragColor;

void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)glsl";

}  // namespace engine
