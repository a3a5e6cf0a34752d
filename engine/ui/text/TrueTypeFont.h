#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

// One TrueType font file, read with stb_truetype: metrics in font units and glyph coverage bitmaps.
class TrueTypeFont {
public:
    struct VerticalMetrics {
        int ascent = 0;
        int descent = 0;  // negative: below the baseline
        int lineGap = 0;
    };
    // Coverage of one glyph, rows from the top; the box is relative to the pen on the baseline, y down.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;  // usually negative: the glyph rises above the baseline
        std::vector<std::uint8_t> coverage;
    };

    // Null, with the reason in `error`, when the file cannot be read or is not a font.
    static std::unique_ptr<TrueTypeFont> Load(const std::filesystem::path& path, std::string& error);
    static std::unique_ptr<TrueTypeFont> FromBytes(std::vector<unsigned char> bytes, std::string& error);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // Font units to pixels for a font whose em square is `emPixels` high.
    float ScaleForEm(float emPixels) const;
    VerticalMetrics verticalMetrics() const { return m_Vertical; }
    // 0 is the font's "missing glyph" shape.
    int GlyphIndex(char32_t code) const;
    int AdvanceWidth(int glyph) const;
    int Kerning(int leftGlyph, int rightGlyph) const;
    Bitmap Rasterize(int glyph, float scale) const;

private:
    struct Face;
    explicit TrueTypeFont(std::unique_ptr<Face> face);

    std::unique_ptr<Face> m_Face;
    VerticalMetrics m_Vertical;
};

}  // namespace engine::ui
