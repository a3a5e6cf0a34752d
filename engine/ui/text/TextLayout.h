#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/text/RichText.h"

namespace engine::ui {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// Wrap breaks lines to the rectangle's width; Overflow lets them run past it.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate drops the lines that do not fit the rectangle's height; Overflow keeps them.
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
    const Font* font = nullptr;
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
};

// A visible character placed on its line: the pen position on the baseline, in the rectangle's space.
struct PlacedGlyph {
    const Font* font = nullptr;  // the regular face or its bold partner
    int glyph = 0;
    glm::vec2 pen{0.0f};
};

// A line as shown: the characters it holds (trailing spaces left out), its width and its baseline.
struct TextLine {
    std::size_t firstCharacter = 0;
    std::size_t characterCount = 0;
    float width = 0.0f;
    float baseline = 0.0f;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;    // only those shown
    float width = 0.0f;             // of the widest line, shown or not
    float height = 0.0f;            // of every line, shown or not
    bool breaksInsideWord = false;  // a word wider than the line was split
};

// Breaks the text into lines (at spaces, or inside a word longer than a whole line, and at every '\n') and
// places them in `rect` by the alignment.
TextLayout LayOutText(const std::vector<StyledCharacter>& text, const TextLayoutSettings& settings,
                      const Rect& rect);
// The same into `layout`, replacing what it held and keeping its storage.
void LayOutText(const std::vector<StyledCharacter>& text, const TextLayoutSettings& settings,
                const Rect& rect, TextLayout& layout);

}  // namespace engine::ui
