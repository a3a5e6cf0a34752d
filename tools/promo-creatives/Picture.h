#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace promo {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// An RGB picture, top row first, as encoders and image files take it, with the few drawing operations the
// creatives are made of.
class Picture {
public:
    Picture(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    const std::uint8_t* data() const { return m_Pixels.data(); }

    void Fill(Rgb colour);
    // A vertical gradient from `top` to `bottom`.
    void FillGradient(Rgb top, Rgb bottom);
    void FillRect(int x, int y, int width, int height, Rgb colour);
    void FillCircle(float centreX, float centreY, float radius, Rgb colour);
    // `text` centred on (centreX, baselineY), `size` pixels high, in the title font.
    void DrawText(std::string_view text, float centreX, float baselineY, float size, Rgb colour);

    // Writes the picture as a JPEG; throws std::runtime_error when it cannot.
    void SaveJpeg(const std::filesystem::path& path, int quality) const;

private:
    void Blend(int x, int y, Rgb colour, float coverage);

    int m_Width;
    int m_Height;
    std::vector<std::uint8_t> m_Pixels;
};

}  // namespace promo
