#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/GlName.h"

namespace engine {

class Texture;

// GPU copies of textures and the framebuffers of render targets. A texture is uploaded when first drawn
// with and again when its version changes; a render target's colour buffer is what drawing with it shows.
// Copies unused for a while are let go.
class GlTextureCache {
public:
    static constexpr std::uint64_t kFramesKeptUnused = 120;

    GlTextureCache();

    // The texture to sample for `texture` (a plain white one for null); `uploaded` tells whether it was sent.
    GLuint Prepare(const Texture* texture, std::uint64_t frame, bool& uploaded);
    // The framebuffer a camera draws `target` through, made (or remade at a new size) when needed.
    GLuint Framebuffer(const Texture& target, std::uint64_t frame);
    void ForgetUnused(std::uint64_t frame);

private:
    struct GpuTexture {
        GlName texture;
        GlName framebuffer;  // render targets only
        GlName depth;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    static void ApplyFilter(const Texture& texture);
    void MakeRenderTarget(const Texture& target, GpuTexture& gpu) const;

    GlName m_White;
    std::unordered_map<const Texture*, GpuTexture> m_Textures;
};

}  // namespace engine
