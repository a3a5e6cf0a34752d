#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// Versions are unique across all textures, so a texture made where a freed one lived never passes for it in
// the renderer's cache of uploads.
std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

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
      m_Version(NextVersion()),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 4, 0) {}

std::vector<std::uint8_t>& Texture::EditPixels() {
    m_Version = NextVersion();
    return m_Pixels;
}

void Texture::SetPixel(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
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
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{m_Pixels[at]} << 24) | (std::uint32_t{m_Pixels[at + 1]} << 16) |
           (std::uint32_t{m_Pixels[at + 2]} << 8) | std::uint32_t{m_Pixels[at + 3]};
}

void Texture::Resize(int width, int height) {
    m_Width = std::max(1, width);
    m_Height = std::max(1, height);
    m_Pixels.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 4, 0);
    m_Version = NextVersion();
}

}  // namespace engine
