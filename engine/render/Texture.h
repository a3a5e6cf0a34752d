#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Lifetime.h"

namespace engine {

// An RGBA8 image the renderer can draw with: sprites, the font atlas, icons, and the targets that cameras
// render into. The pixels live on the CPU side; the renderer uploads them again whenever `version` changes.
// Row 0 is the bottom row, matching the bottom-left origin of screen and interface coordinates. A copy is a
// texture of its own (see Lifetime), so the renderer never takes it for the one it was copied from.
class Texture {
public:
    Texture(std::string name, int width, int height);

    const std::string& name() const { return m_Name; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    std::uint64_t version() const { return m_Version; }
    // Expires when this texture is destroyed.
    Lifetime::Watch lifetime() const { return m_Lifetime.watch(); }

    // A render target is drawn into by a camera on the GPU; its CPU pixels stay empty.
    bool isRenderTarget() const { return m_IsRenderTarget; }
    void SetRenderTarget(bool isRenderTarget) { m_IsRenderTarget = isRenderTarget; }
    // Linear filtering by default; nearest for pixel-exact atlases.
    bool filterNearest() const { return m_FilterNearest; }
    void SetFilterNearest(bool nearest) { m_FilterNearest = nearest; }

    const std::vector<std::uint8_t>& pixels() const {
        Realize();
        return m_Pixels;
    }
    // Write access; marks the texture for upload.
    std::vector<std::uint8_t>& EditPixels();
    void SetPixel(int x, int y, std::uint32_t rgba);
    // Channels from 0 to 1 (clamped), as drawing code computes them.
    void SetPixel(int x, int y, const glm::vec4& color);
    void Fill(const glm::vec4& color);
    std::uint32_t GetPixel(int x, int y) const;
    void Resize(int width, int height);
    // Paints the pixels the first time anything reads or writes them, in place of what they hold now: a
    // texture that is never drawn (a headless run's) then costs neither the painting nor the memory. Painting
    // does not count as a change, so the renderer uploads the painted pixels once.
    void PaintWhenFirstUsed(std::function<void(Texture&)> paint);

private:
    // Makes the pixels, zeroed, and paints them if a painter waits; both are deferred until first use.
    void Realize() const;

    std::string m_Name;
    int m_Width;
    int m_Height;
    std::uint64_t m_Version = 1;
    bool m_IsRenderTarget = false;
    bool m_FilterNearest = false;
    mutable std::vector<std::uint8_t> m_Pixels;  // empty until first used
    mutable std::function<void(Texture&)> m_Painter;
    Lifetime m_Lifetime;
};

}  // namespace engine
