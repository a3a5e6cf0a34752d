/*
 * Keeps a texture's RGBA bytes on the CPU, creating them only when something first reads or writes
 * them. Access goes through Realize, which allocates zeroed pixels and runs a waiting painter
 * once. Edits take a fresh number from one shared counter, and by that number the renderer's cache
 * notices them. Packed colours carry red in the highest byte and alpha in the lowest.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// Versions are unique across all textures, so a texture made where a freed one lived never passes for it in
// the renderer's cache of uploads.
std::uint64_t NextVersion() {
    // Relaxed ordering is enough, since only the uniqueness of the number matters. Counting from 1
    // leaves 0 free.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Clamps and rounds each channel to a byte: (1, 0.5, 0, 1) gives 0xFF8000FF, as 127.5 rounds up to
// 128.
std::uint32_t Packed(const glm::vec4& color) {
    const auto channel = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return (channel(color.r) << 24) | (channel(color.g) << 16) | (channel(color.b) << 8) | channel(color.a);
}
}  // namespace

Texture::Texture(std::string name, int width, int height)
    : m_Name(std::move(name)),
      m_Width(std::max(1, width)),
      m_Height(std::max(1, height)),
      m_Version(NextVersion()) {}

void Texture::Realize() const {
    if (m_Pixels.empty())
        m_Pixels.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 4, 0);
    if (!m_Painter) return;
    // Painting makes what the texture already stands for, so it is neither a change nor a mutation seen from
    // outside; the painter is taken first, so that what it calls does not paint again.
    const auto paint = std::move(m_Painter);
    // A moved-from function may still hold something, so it is emptied by hand.
    m_Painter = nullptr;
    const std::uint64_t version = m_Version;
    auto& self = const_cast<Texture&>(*this);
    paint(self);
    self.m_Version = version;
}

void Texture::PaintWhenFirstUsed(std::function<void(Texture&)> paint) {
    m_Painter = std::move(paint);
    m_Pixels.clear();
    m_Pixels.shrink_to_fit();
    m_Version = NextVersion();
}

std::vector<std::uint8_t>& Texture::EditPixels() {
    Realize();
    // The version moves on at the call, not at the write, so later edits through a kept reference
    // need another call.
    m_Version = NextVersion();
    return m_Pixels;
}

void Texture::SetPixel(int x, int y, std::uint32_t rgba) {
    // Checked before Realize, so a miss neither paints nor changes the version.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    Realize();
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4;
    m_Pixels[at] = static_cast<std::uint8_t>(rgba >> 24);
    m_Pixels[at + 1] = static_cast<std::uint8_t>(rgba >> 16);
    m_Pixels[at + 2] = static_cast<std::uint8_t>(rgba >> 8);
    m_Pixels[at + 3] = static_cast<std::uint8_t>(rgba);
    m_Version = NextVersion();
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    SetPixel(x, y, Packed(color));
}

void Texture::Fill(const glm::vec4& color) {
    const std::uint32_t rgba = Packed(color);
    // Runs a waiting painter even though its work is overwritten: left waiting, it would paint
    // over the fill later.
    Realize();
    for (std::size_t at = 0; at < m_Pixels.size(); at += 4) {
        m_Pixels[at] = static_cast<std::uint8_t>(rgba >> 24);
        m_Pixels[at + 1] = static_cast<std::uint8_t>(rgba >> 16);
        m_Pixels[at + 2] = static_cast<std::uint8_t>(rgba >> 8);
        m_Pixels[at + 3] = static_cast<std::uint8_t>(rgba);
    }
    m_Version = NextVersion();
}

std::uint32_t Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return 0;
    Realize();
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{m_Pixels[at]} << 24) | (std::uint32_t{m_Pixels[at + 1]} << 16) |
           (std::uint32_t{m_Pixels[at + 2]} << 8) | std::uint32_t{m_Pixels[at + 3]};
}

void Texture::Resize(int width, int height) {
    m_Width = std::max(1, width);
    m_Height = std::max(1, height);
    // A waiting painter is dropped with the pixels, so the next use finds zeros at the new size.
    m_Painter = nullptr;
    m_Pixels.clear();
    m_Version = NextVersion();
}

}  // namespace engine
