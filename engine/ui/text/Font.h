#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/text/TrueTypeFont.h"

namespace engine::ui {

// A typeface texts are set in, with metrics at any size in interface units (a size is the height of the em
// square). Bold characters are set in its bold partner, or in the face itself when it has none.
class Font {
public:
    Font(std::string name, std::unique_ptr<TrueTypeFont> face);

    const std::string& name() const { return m_Name; }
    const TrueTypeFont& face() const { return *m_Face; }
    const Font& bold() const { return m_Bold != nullptr ? *m_Bold : *this; }
    void SetBold(const Font* bold) { m_Bold = bold; }

    float Ascent(float size) const {
        return static_cast<float>(m_Face->verticalMetrics().ascent) * Scale(size);
    }
    // Distance below the baseline, positive.
    float Descent(float size) const {
        return -static_cast<float>(m_Face->verticalMetrics().descent) * Scale(size);
    }
    // Baseline to baseline of two lines at line spacing 1.
    float LineHeight(float size) const;

    int GlyphIndex(char32_t code) const;
    float Advance(int glyph, float size) const;
    float Kerning(int leftGlyph, int rightGlyph, float size) const;
    float Scale(float size) const { return m_UnitScale * size; }

private:
    std::string m_Name;
    std::unique_ptr<TrueTypeFont> m_Face;
    const Font* m_Bold = nullptr;
    float m_UnitScale;  // font units to interface units at size 1
    // Looking glyphs up in the font's tables is slow; texts are laid out again whenever they change.
    mutable std::unordered_map<char32_t, int> m_GlyphIndices;
    mutable std::unordered_map<int, int> m_Advances;
};

}  // namespace engine::ui
