#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

class Font;

enum class FontStyle { Normal, Bold };

// A text drawn in the element's rectangle from UTF-8: its size (the em height in canvas units), colour,
// alignment, line breaking and line spacing. With rich text on, `<b>` … `</b>` sets a part in bold. Glyphs
// are rasterized for the canvas's pixel scale, so text stays sharp at any screen size.
class Text : public Graphic {
public:
    // Words are read, not pressed: a text lets pointers through to the control or the screen under it
    // unless it is made a raycast target on purpose.
    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text);
    // The font; null uses the interface's default.
    const Font* font() const { return m_Font; }
    void SetFont(const Font* font);
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return m_RichText; }
    void SetSupportRichText(bool richText);

    // The width of the text on one line per paragraph, and its height when wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The lines and glyphs as last drawn.
    const TextLayout& layout() const { return m_Layout; }

    void PrepareForDraw(TextResources& resources, float canvasScale, const Rect& rect) override;
    void Populate(QuadWriter& writer, const Rect& rect) const override;

private:
    struct GlyphQuad {
        Rect local;  // in the rectangle's space
        int atlasX, atlasY, atlasWidth, atlasHeight;
    };
    // Everything a layout depends on; a change to any part lays the text out again.
    struct LayoutKey {
        std::uint64_t version = 0;
        const Font* font = nullptr;
        int pixelSize = 0;
        Rect rect;
        std::uint64_t atlasGeneration = 0;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    TextLayoutSettings Settings(const Font* font) const;
    const Font* ResolveFont() const;
    void Changed() { ++m_Version; }

    std::string m_Text;
    const Font* m_Font = nullptr;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    float m_LineSpacing = 1.0f;
    bool m_RichText = true;
    std::uint64_t m_Version = 1;

    LayoutKey m_LaidOut;
    RichTextParser m_Parser;
    TextLayout m_Layout;
    std::vector<GlyphQuad> m_Quads;
};

}  // namespace engine::ui
