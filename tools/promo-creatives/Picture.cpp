/*
 * Draws filled shapes and text into a plain RGB byte buffer and saves it as a JPEG. The drawing
 * methods work out which pixels they touch and how strongly; Blend, the one place that writes
 * pixels, mixes the colour in and drops what lies outside the picture. Text uses a font loaded on
 * first use and shared by all pictures.
 */
#include "tools/promo-creatives/Picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace promo {

namespace {

constexpr const char* kTitleFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The title font, read once.
const stbtt_fontinfo& TitleFont() {
    static const std::vector<unsigned char> bytes = [] {
        std::ifstream file(kTitleFont, std::ios::binary);
        if (!file) throw std::runtime_error(std::string("cannot read the title font ") + kTitleFont);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
    }();
    // The font info points into `bytes` instead of copying it, so both must live as long as the
    // program.
    static const stbtt_fontinfo font = [] {
        stbtt_fontinfo info;
        if (!stbtt_InitFont(&info, bytes.data(), 0)) throw std::runtime_error("the title font does not load");
        return info;
    }();
    return font;
}

// The clamp lets callers pass any strength: FillCircle goes well above 1 inside a circle. 0 to 255
// at 0.25 gives 63.75, rounded to 64.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float amount) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(amount, 0.0f, 1.0f)));
}

}  // namespace

Picture::Picture(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height * 3, 0) {}

void Picture::Blend(int x, int y, Rgb colour, float coverage) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0.0f) return;
    // Three bytes a pixel without row padding: in a picture 320 wide, pixel (5, 2) starts at byte
    // 1935.
    std::uint8_t* at = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 3];
    at[0] = Mix(at[0], colour.r, coverage);
    at[1] = Mix(at[1], colour.g, coverage);
    at[2] = Mix(at[2], colour.b, coverage);
}

void Picture::Fill(Rgb colour) {
    FillRect(0, 0, m_Width, m_Height, colour);
}

void Picture::FillGradient(Rgb top, Rgb bottom) {
    for (int y = 0; y < m_Height; ++y) {
        // Dividing by height - 1 makes the last row exactly `bottom`; a single row would divide by
        // zero.
        const float amount = m_Height > 1 ? static_cast<float>(y) / (m_Height - 1) : 0.0f;
        const Rgb row{Mix(top.r, bottom.r, amount), Mix(top.g, bottom.g, amount),
                      Mix(top.b, bottom.b, amount)};
        FillRect(0, y, m_Width, 1, row);
    }
}

void Picture::FillRect(int x, int y, int width, int height, Rgb colour) {
    for (int row = std::max(y, 0); row < std::min(y + height, m_Height); ++row)
        for (int column = std::max(x, 0); column < std::min(x + width, m_Width); ++column)
            Blend(column, row, colour, 1.0f);
}

void Picture::FillCircle(float centreX, float centreY, float radius, Rgb colour) {
    const int top = static_cast<int>(std::floor(centreY - radius - 1));
    const int bottom = static_cast<int>(std::ceil(centreY + radius + 1));
    const int left = static_cast<int>(std::floor(centreX - radius - 1));
    const int right = static_cast<int>(std::ceil(centreX + radius + 1));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Measured from the pixel's middle: with radius 8 the strength is 1 at distance 7.5,
            // 0.5 at 8 and 0 from 8.5 on.
            const float distance = std::hypot(x + 0.5f - centreX, y + 0.5f - centreY);
            Blend(x, y, colour, radius + 0.5f - distance);  // a one-pixel soft edge
        }
    }
}

void Picture::DrawText(std::string_view text, float centreX, float baselineY, float size, Rgb colour) {
    const stbtt_fontinfo& font = TitleFont();
    const float scale = stbtt_ScaleForPixelHeight(&font, size);
    float width = 0.0f;
    // A first pass sums the advances, since the start of the line depends on the whole width. Each
    // byte counts as one character, so text should be ASCII.
    for (const char c : text) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&font, c, &advance, &bearing);
        width += advance * scale;
    }
    float penX = centreX - width / 2.0f;
    for (const char c : text) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&font, c, &advance, &bearing);
        int glyphWidth = 0;
        int glyphHeight = 0;
        int offsetX = 0;
        int offsetY = 0;
        // The bitmap is ours to free; a space has none, and its zero size skips the loops.
        unsigned char* bitmap =
            stbtt_GetCodepointBitmap(&font, scale, scale, c, &glyphWidth, &glyphHeight, &offsetX, &offsetY);
        const int originX = static_cast<int>(std::lround(penX)) + offsetX;
        const int originY = static_cast<int>(std::lround(baselineY)) + offsetY;
        for (int y = 0; y < glyphHeight; ++y)
            for (int x = 0; x < glyphWidth; ++x)
                Blend(originX + x, originY + y, colour, bitmap[y * glyphWidth + x] / 255.0f);
        stbtt_FreeBitmap(bitmap, nullptr);
        // The pen keeps its fraction and is rounded per letter, so rounding errors don't add up.
        penX += advance * scale;
    }
}

void Picture::SaveJpeg(const std::filesystem::path& path, int quality) const {
    // The writer returns zero on failure, for one when the folder does not exist.
    if (!stbi_write_jpg(path.c_str(), m_Width, m_Height, 3, m_Pixels.data(), quality))
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace promo
