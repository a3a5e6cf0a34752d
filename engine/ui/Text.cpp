/*
 * Turns a string and its style settings into textured glyph quads and keeps them until something
 * they depend on changes. The setters raise a version number; PrepareForDraw compares it, among
 * other inputs, with the last layout and only on a difference parses the text, lays it out and
 * finds its glyphs in the atlas. Populate writes out the stored quads, so PrepareForDraw has to
 * run first. The preferred sizes come from separate layouts that leave the stored one alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/ImageGeometry.h"
#include "engine/ui/QuadWriter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/RichText.h"

namespace engine::ui {

namespace {
// Glyphs above this many pixels are drawn magnified instead: they would fill the atlas on their own.
constexpr int kLargestPixelSize = 256;
}  // namespace

void Text::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text.assign(text);  // keeps the storage, so a text that keeps changing stops allocating
    Changed();
}

void Text::SetFont(const Font* font) {
    m_Font = font;
    Changed();
}

void Text::SetFontSize(int size) {
    m_FontSize = std::max(size, 0);
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    m_FontStyle = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    m_Alignment = alignment;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    m_HorizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    m_VerticalOverflow = mode;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    m_LineSpacing = spacing;
    Changed();
}

void Text::SetSupportRichText(bool richText) {
    m_RichText = richText;
    Changed();
}

const Font* Text::ResolveFont() const {
    if (m_Font != nullptr) return m_Font;
    UiSystem* ui = UiSystem::Current();
    return ui != nullptr ? ui->fonts().Default() : nullptr;
}

TextLayoutSettings Text::Settings(const Font* font) const {
    return TextLayoutSettings{
        font,         static_cast<float>(m_FontSize), m_Alignment, m_HorizontalOverflow, m_VerticalOverflow,
        m_LineSpacing};
}

// Neither wrapping nor cutting applies, so the empty rectangle does not limit the width. Each call
// lays the text out anew.
float Text::preferredWidth() const {
    TextLayoutSettings settings = Settings(ResolveFont());
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    return LayOutText(ParseRichText(m_Text, m_RichText, m_FontStyle == FontStyle::Bold), settings, Rect{})
        .width;
}

// Keeps the horizontal mode, so wrapped lines break at the current width, but lets lines run past
// the bottom so that they count towards the height.
float Text::preferredHeight() const {
    TextLayoutSettings settings = Settings(ResolveFont());
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    const Rect rect = rectTransform() != nullptr ? rectTransform()->rect() : Rect{};
    return LayOutText(ParseRichText(m_Text, m_RichText, m_FontStyle == FontStyle::Bold), settings, rect)
        .height;
}

void Text::PrepareForDraw(TextResources& resources, float canvasScale, const Rect& rect) {
    const Font* font = m_Font != nullptr ? m_Font : resources.fonts.Default();
    // Size 14 at scale 1.5 gives 21 pixels, while size 300 at scale 1 stops at 256. The lower
    // limit of 1 keeps the division below from dividing by zero.
    const int pixelSize = std::clamp(
        static_cast<int>(std::lround(static_cast<float>(m_FontSize) * canvasScale)), 1, kLargestPixelSize);
    // The quads store atlas positions, so a new atlas generation makes them stale even when the
    // text is the same.
    const LayoutKey key{m_Version, font, pixelSize, rect, resources.atlas.generation()};
    if (key == m_LaidOut) return;
    // Stored before the glyph lookup, so a glyph the atlas could not supply is not asked for again
    // until some part of the key changes.
    m_LaidOut = key;
    m_Quads.clear();
    LayOutText(m_Parser.Parse(m_Text, m_RichText, m_FontStyle == FontStyle::Bold), Settings(font), rect,
               m_Layout);
    if (font == nullptr || m_FontSize == 0) return;

    // Atlas glyphs are measured in pixels at `pixelSize`; the layout is in canvas units at the font size.
    const float unitsPerPixel = static_cast<float>(m_FontSize) / static_cast<float>(pixelSize);
    for (const PlacedGlyph& placed : m_Layout.glyphs) {
        const AtlasGlyph* glyph = resources.atlas.Find(*placed.font, placed.glyph, pixelSize);
        if (glyph == nullptr || glyph->width == 0) continue;
        const float left = placed.pen.x + static_cast<float>(glyph->left) * unitsPerPixel;
        // With y pointing up, size 14 at 28 pixels is 0.5 units per pixel: a glyph 20 pixels tall
        // with a top of 18 reaches from 9 units above the pen to 1 below.
        const float top = placed.pen.y + static_cast<float>(glyph->top) * unitsPerPixel;
        const float width = static_cast<float>(glyph->width) * unitsPerPixel;
        const float height = static_cast<float>(glyph->height) * unitsPerPixel;
        m_Quads.push_back(
            {Rect{left, top - height, width, height}, glyph->x, glyph->y, glyph->width, glyph->height});
    }
}

// The colour is read here and is not part of the layout key, so changing it needs no new layout.
void Text::Populate(QuadWriter& writer, const Rect& /*rect*/) const {
    const GlyphAtlas& atlas = writer.atlas();
    for (const GlyphQuad& glyph : m_Quads) {
        const glm::vec2 uvMin =
            atlas.ToUv(static_cast<float>(glyph.atlasX), static_cast<float>(glyph.atlasY));
        const glm::vec2 uvMax = atlas.ToUv(static_cast<float>(glyph.atlasX + glyph.atlasWidth),
                                           static_cast<float>(glyph.atlasY + glyph.atlasHeight));
        writer.Add(&atlas.texture(),
                   AxisQuad(glyph.local, Rect{uvMin.x, uvMin.y, uvMax.x - uvMin.x, uvMax.y - uvMin.y}),
                   color());
    }
}

}  // namespace engine::ui
