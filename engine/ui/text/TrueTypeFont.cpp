#include "engine/ui/text/TrueTypeFont.h"

#include <fstream>

// The implementation is private to this file (static functions), so it cannot clash with any other copy of
// stb_truetype linked into the program.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine::ui {

struct TrueTypeFont::Face {
    std::vector<unsigned char> bytes;  // stb_truetype reads from these for the font's whole life
    stbtt_fontinfo info{};
};

TrueTypeFont::TrueTypeFont(std::unique_ptr<Face> face) : m_Face(std::move(face)) {
    stbtt_GetFontVMetrics(&m_Face->info, &m_Vertical.ascent, &m_Vertical.descent, &m_Vertical.lineGap);
}

TrueTypeFont::~TrueTypeFont() = default;

std::unique_ptr<TrueTypeFont> TrueTypeFont::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error = "cannot open font file '" + path.string() + "'";
        return nullptr;
    }
    // In one read: a face is most of a megabyte, too much to take a character at a time.
    const std::streamoff size = file.tellg();
    std::vector<unsigned char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read font file '" + path.string() + "'";
        return nullptr;
    }
    auto font = FromBytes(std::move(bytes), error);
    if (!font) error = "font file '" + path.string() + "': " + error;
    return font;
}

std::unique_ptr<TrueTypeFont> TrueTypeFont::FromBytes(std::vector<unsigned char> bytes, std::string& error) {
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    // Reading the offset table needs at least its 12-byte header; stb_truetype trusts it beyond that.
    const int offset = face->bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(face->bytes.data(), 0) : -1;
    if (offset < 0 || stbtt_InitFont(&face->info, face->bytes.data(), offset) == 0) {
        error = "not a TrueType font";
        return nullptr;
    }
    return std::unique_ptr<TrueTypeFont>(new TrueTypeFont(std::move(face)));
}

float TrueTypeFont::ScaleForEm(float emPixels) const {
    return stbtt_ScaleForMappingEmToPixels(&m_Face->info, emPixels);
}

int TrueTypeFont::GlyphIndex(char32_t code) const {
    return stbtt_FindGlyphIndex(&m_Face->info, static_cast<int>(code));
}

int TrueTypeFont::AdvanceWidth(int glyph) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&m_Face->info, glyph, &advance, &bearing);
    return advance;
}

int TrueTypeFont::Kerning(int leftGlyph, int rightGlyph) const {
    return stbtt_GetGlyphKernAdvance(&m_Face->info, leftGlyph, rightGlyph);
}

TrueTypeFont::Bitmap TrueTypeFont::Rasterize(int glyph, float scale) const {
    Bitmap bitmap;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&m_Face->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    bitmap.left = x0;
    bitmap.top = y0;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        bitmap.width = bitmap.height = 0;
        return bitmap;
    }
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height),
                           0);
    stbtt_MakeGlyphBitmap(&m_Face->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width,
                          scale, scale, glyph);
    return bitmap;
}

}  // namespace engine::ui
