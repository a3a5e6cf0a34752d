#include "engine/ui/text/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

namespace {

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Lays the text out at the largest size whose every line fits `area` with lines broken only at spaces; no
// layout when none does. Only a single word too long for the area even at the smallest size is split.
std::optional<TextLayout> FittedLayout(const std::vector<StyledCharacter>& text, const Font& font,
                                       const Rect& area, const PaintedTextStyle& style, int& size) {
    std::optional<std::pair<int, TextLayout>> fallback;  // the largest fit that splits a word
    for (size = style.largestSize; size >= std::max(1, style.smallestSize); --size) {
        TextLayoutSettings settings;
        settings.font = &font;
        settings.fontSize = static_cast<float>(size);
        settings.alignment = TextAnchor::MiddleCenter;
        settings.verticalOverflow = VerticalWrapMode::Overflow;
        TextLayout layout = LayOutText(text, settings, area);
        const bool fits = layout.width <= area.width && layout.height <= area.height;
        if (fits && !layout.breaksInsideWord) return layout;
        if (fits && !fallback) fallback = {size, std::move(layout)};
    }
    if (fallback) {
        size = fallback->first;
        return std::move(fallback->second);
    }
    size = 0;
    return std::nullopt;
}

// Lays one glyph's coverage from the atlas over the texture in the ink's colour.
void Blend(const Texture& atlas, const AtlasGlyph& glyph, int left, int bottom, const glm::vec4& ink,
           Texture& texture, std::vector<std::uint8_t>& pixels) {
    for (int row = 0; row < glyph.height; ++row) {
        const int y = bottom + row;
        if (y < 0 || y >= texture.height()) continue;
        for (int column = 0; column < glyph.width; ++column) {
            const int x = left + column;
            if (x < 0 || x >= texture.width()) continue;
            const float coverage =
                static_cast<float>(atlas.GetPixel(glyph.x + column, glyph.y + row) & 0xffu) / 255.0f * ink.a;
            if (coverage <= 0.0f) continue;
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) +
                                    static_cast<std::size_t>(x)) *
                                   4;
            for (int c = 0; c < 3; ++c) {
                const float under = static_cast<float>(pixels[at + c]) / 255.0f;
                pixels[at + c] = Channel(ink[c] * coverage + under * (1.0f - coverage));
            }
            const float alpha = static_cast<float>(pixels[at + 3]) / 255.0f;
            pixels[at + 3] = Channel(coverage + alpha * (1.0f - coverage));
        }
    }
}

}  // namespace

int PaintText(Texture& texture, const Font* font, std::string_view utf8, const PaintedTextStyle& style) {
    if (font == nullptr) return 0;
    const Rect area{static_cast<float>(style.margin), static_cast<float>(style.margin),
                    static_cast<float>(texture.width() - 2 * style.margin),
                    static_cast<float>(texture.height() - 2 * style.margin)};
    if (area.width <= 0.0f || area.height <= 0.0f) return 0;
    const std::vector<StyledCharacter> text = ParseRichText(utf8, false, style.bold);
    int size = 0;
    const std::optional<TextLayout> layout = FittedLayout(text, *font, area, style, size);
    if (!layout || layout->glyphs.empty()) return 0;

    // The glyphs are rasterized at exactly the layout's size, so a layout unit is one pixel.
    GlyphAtlas atlas;
    std::vector<std::uint8_t>& pixels = texture.EditPixels();
    for (const PlacedGlyph& placed : layout->glyphs) {
        const AtlasGlyph* glyph = atlas.Find(*placed.font, placed.glyph, size);
        if (glyph == nullptr || glyph->width == 0) continue;
        const int left = static_cast<int>(std::lround(placed.pen.x)) + glyph->left;
        const int bottom = static_cast<int>(std::lround(placed.pen.y)) + glyph->top - glyph->height;
        Blend(atlas.texture(), *glyph, left, bottom, style.ink, texture, pixels);
    }
    return size;
}

}  // namespace engine::ui
