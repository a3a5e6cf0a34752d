#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Lifetime.h"
#include "engine/render/gl/GlName.h"

namespace engine {

class Texture;

// GPU copies of textures and the framebuffers of render targets. A texture is uploaded when first drawn
// with and again when its version changes (into the same storage while its size stays); a render target's
// colour buffer is what drawing with it shows. Each copy watches its texture: one made where a destroyed
// texture lived gets a copy of its own, and a destroyed texture's copy is let go at the end of the frame.
// Plain textures unused for a while are let go too, as they can be uploaded again; what a camera drew into a
// render target cannot, so that stays while its texture lives.
class GlTextureCache {
public:
    static constexpr std::uint64_t kFramesKeptUnused = 120;

    GlTextureCache();

    // The texture to sample for `texture` (a plain white one for null); `uploaded` tells whether it was sent.
    GLuint Prepare(const Texture* texture, std::uint64_t frame, bool& uploaded);
    // The framebuffer a camera draws `target` through, made (or remade at a new size) when needed.
    GLuint Framebuffer(const Texture& target, std::uint64_t frame);
    void ForgetUnused(std::uint64_t frame);
    std::size_t size() const { return m_Textures.size(); }

private:
    struct GpuTexture {
        Lifetime::Watch source;  // the texture this copies
        GlName texture;
        GlName framebuffer;  // render targets only
        GlName depth;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
        int width = 0;  // of a plain texture's storage
        int height = 0;
    };

    static void ApplyFilter(const Texture& texture);
    // The copy of `texture`, blank when there was none or it was of a destroyed texture at the same address.
    GpuTexture& CopyOf(const Texture& texture, std::uint64_t frame);
    void MakeRenderTarget(const Texture& target, GpuTexture& gpu) const;

    GlName m_White;
    std::unordered_map<const Texture*, GpuTexture> m_Textures;
};

}  // namespace engine
