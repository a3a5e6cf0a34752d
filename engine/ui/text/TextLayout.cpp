#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/Font.h"

namespace engine::ui {

namespace {

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t';
}

// Measures characters one after another with kerning between neighbours of the same face.
class Pen {
public:
    Pen(const std::vector<StyledCharacter>& text, const TextLayoutSettings& settings)
        : m_Text(text), m_Settings(settings) {}

    const Font& FaceOf(std::size_t at) const {
        return m_Text[at].bold ? m_Settings.font->bold() : *m_Settings.font;
    }
    // The advance of character `at` after character `previous` (npos at the start of a line).
    float Advance(std::size_t at, std::size_t previous) const {
        const Font& face = FaceOf(at);
        const int glyph = face.GlyphIndex(m_Text[at].code);
        float advance = face.Advance(glyph, m_Settings.fontSize);
        if (previous != kNone && &FaceOf(previous) == &face) {
            advance += face.Kerning(face.GlyphIndex(m_Text[previous].code), glyph, m_Settings.fontSize);
        }
        return advance;
    }
    float Measure(std::size_t first, std::size_t end) const {
        float width = 0.0f;
        for (std::size_t at = first; at < end; ++at)
            width += Advance(at, at == first ? kNone : at - 1);
        return width;
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

private:
    const std::vector<StyledCharacter>& m_Text;
    const TextLayoutSettings& m_Settings;
};

TextLine LineOf(std::size_t first, std::size_t end, float width) {
    return TextLine{first, end - first, width, 0.0f};
}

// Greedy line breaking of the characters [first, end), which hold no newline. The lines' baselines are left
// for the placement. Answers whether a word wider than the line had to break inside.
bool BreakParagraph(const Pen& pen, const std::vector<StyledCharacter>& text, std::size_t first,
                    std::size_t end, float maxWidth, std::vector<TextLine>& lines) {
    bool brokeInsideWord = false;
    constexpr float kSlack = 0.001f;  // a line exactly as wide as the rectangle still fits
    std::size_t lineStart = first;
    float penX = 0.0f;
    std::size_t visibleEnd = first;  // one past the last non-space character of the line
    float visibleWidth = 0.0f;
    // The last place to break: the first character after the last space run that follows content, and the
    // line as it would end there.
    std::size_t breakAt = Pen::kNone;
    std::size_t breakLineEnd = first;
    float breakLineWidth = 0.0f;
    std::size_t previous = Pen::kNone;

    for (std::size_t at = first; at < end; ++at) {
        if (IsSpace(text[at].code)) {
            penX += pen.Advance(at, previous);
            previous = at;
            if (visibleEnd > lineStart) {
                breakAt = at + 1;
                breakLineEnd = visibleEnd;
                breakLineWidth = visibleWidth;
            }
            continue;
        }
        float advance = pen.Advance(at, previous);
        if (penX + advance > maxWidth + kSlack && visibleEnd > lineStart) {
            if (breakAt != Pen::kNone && breakAt <= at) {
                lines.push_back(LineOf(lineStart, breakLineEnd, breakLineWidth));
                lineStart = breakAt;
            } else {
                lines.push_back(LineOf(lineStart, at, penX));  // a word wider than the line breaks inside
                lineStart = at;
                brokeInsideWord = true;
            }
            // The word carried over starts the new line; spaces that ended the old line are dropped.
            while (lineStart < at && IsSpace(text[lineStart].code))
                ++lineStart;
            penX = pen.Measure(lineStart, at);
            visibleEnd = at > lineStart ? at : lineStart;
            visibleWidth = penX;
            breakAt = Pen::kNone;
            previous = at > lineStart ? at - 1 : Pen::kNone;
            advance = pen.Advance(at, previous);
        }
        penX += advance;
        previous = at;
        visibleEnd = at + 1;
        visibleWidth = penX;
    }
    lines.push_back(
        LineOf(lineStart, std::max(visibleEnd, lineStart), visibleEnd > lineStart ? visibleWidth : 0.0f));
    return brokeInsideWord;
}

float HorizontalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0.0f;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        default:
            return 1.0f;
    }
}

float VerticalFactor(TextAnchor anchor) {  // 1 for the top, 0 for the bottom
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 1.0f;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        default:
            return 0.0f;
    }
}

}  // namespace

TextLayout LayOutText(const std::vector<StyledCharacter>& text, const TextLayoutSettings& settings,
                      const Rect& rect) {
    TextLayout layout;
    LayOutText(text, settings, rect, layout);
    return layout;
}

void LayOutText(const std::vector<StyledCharacter>& text, const TextLayoutSettings& settings,
                const Rect& rect, TextLayout& layout) {
    layout.glyphs.clear();
    layout.lines.clear();
    layout.width = 0.0f;
    layout.height = 0.0f;
    layout.breaksInsideWord = false;
    if (settings.font == nullptr || text.empty()) return;

    const Pen pen(text, settings);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float maxWidth = wrap ? std::max(rect.width, 0.0f) : std::numeric_limits<float>::infinity();
    // Every line is broken first, since the size counts the lines truncation hides.
    std::vector<TextLine>& ranges = layout.lines;
    std::size_t paragraphStart = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at].code == U'\n') {
            if (BreakParagraph(pen, text, paragraphStart, at, maxWidth, ranges))
                layout.breaksInsideWord = true;
            paragraphStart = at + 1;
        }
    }

    const Font& font = *settings.font;
    const float ascent = font.Ascent(settings.fontSize);
    const float descent = font.Descent(settings.fontSize);
    const float lineHeight = font.LineHeight(settings.fontSize) * settings.lineSpacing;
    auto blockHeight = [&](std::size_t lines) {
        return lines == 0 ? 0.0f : ascent + descent + static_cast<float>(lines - 1) * lineHeight;
    };

    std::size_t shown = ranges.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        while (shown > 0 && blockHeight(shown) > rect.height + 0.001f)
            --shown;
    }
    for (const TextLine& range : ranges)
        layout.width = std::max(layout.width, range.width);
    layout.height = blockHeight(ranges.size());
    ranges.resize(shown);

    const float horizontal = HorizontalFactor(settings.alignment);
    const float vertical = VerticalFactor(settings.alignment);
    const float shownHeight = blockHeight(shown);
    const float top = rect.y + shownHeight + (rect.height - shownHeight) * vertical;
    for (std::size_t index = 0; index < shown; ++index) {
        TextLine& line = layout.lines[index];
        line.baseline = top - ascent - static_cast<float>(index) * lineHeight;

        const std::size_t first = line.firstCharacter;
        const std::size_t end = first + line.characterCount;
        float penX = rect.x + (rect.width - line.width) * horizontal;
        for (std::size_t at = first; at < end; ++at) {
            const float advance = pen.Advance(at, at == first ? Pen::kNone : at - 1);
            const Font& face = pen.FaceOf(at);
            const int glyph = face.GlyphIndex(text[at].code);
            // Kerning moves this character; it is part of the advance measured from the previous one.
            const float kerning = at == first ? 0.0f : advance - face.Advance(glyph, settings.fontSize);
            if (!IsSpace(text[at].code))
                layout.glyphs.push_back({&face, glyph, {penX + kerning, line.baseline}});
            penX += advance;
        }
    }
}

}  // namespace engine::ui
