/*
 * Scales a face's measures from font units to interface units at the size asked for, and remembers
 * glyph indices and advances after their first lookup.
 */
#include "engine/ui/text/Font.h"

namespace engine::ui {

Font::Font(std::string name, std::unique_ptr<TrueTypeFont> face)
    : m_Name(std::move(name)), m_Face(std::move(face)), m_UnitScale(m_Face->ScaleForEm(1.0f)) {}

float Font::LineHeight(float size) const {
    const TrueTypeFont::VerticalMetrics metrics = m_Face->verticalMetrics();
    // Descent is negative in font units, so subtracting it adds: 800, -200 and a gap of 100 give
    // 1100 units.
    return static_cast<float>(metrics.ascent - metrics.descent + metrics.lineGap) * Scale(size);
}

int Font::GlyphIndex(char32_t code) const {
    auto [at, inserted] = m_GlyphIndices.try_emplace(code, 0);
    if (inserted) at->second = m_Face->GlyphIndex(code);
    return at->second;
}

float Font::Advance(int glyph, float size) const {
    // Kept in font units, so one entry per glyph serves every size.
    auto [at, inserted] = m_Advances.try_emplace(glyph, 0);
    if (inserted) at->second = m_Face->AdvanceWidth(glyph);
    return static_cast<float>(at->second) * Scale(size);
}

float Font::Kerning(int leftGlyph, int rightGlyph, float size) const {
    return static_cast<float>(m_Face->Kerning(leftGlyph, rightGlyph)) * Scale(size);
}

}  // namespace engine::ui
