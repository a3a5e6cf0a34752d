#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine::ui {

class Font;

// Where one rasterized glyph sits in the atlas (pixels, bottom-left origin) and where its box lies relative
// to the pen on the baseline (pixels, y up).
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;  // the box spans top - height .. top above the baseline
};

// One texture holding every glyph the interface has drawn, at each pixel size it was drawn at, plus a small
// white block that plain-colour quads sample, so texts and flat panels batch into the same draws. Glyphs are
// rasterized at first use; when the texture is full it doubles (keeping every glyph where it is) up to its
// largest size, after which `Clear` starts over with only what is drawn next.
class GlyphAtlas {
public:
    static constexpr int kPadding = 1;

    explicit GlyphAtlas(int initialSize = 256, int maxSize = 4096);

    const Texture& texture() const { return m_Texture; }
    // Changes when glyphs are dropped, so texts laid out against an older generation lay out again.
    std::uint64_t generation() const { return m_Generation; }
    // A glyph at a pixel size; null when it does not fit any more.
    const AtlasGlyph* Find(const Font& font, int glyph, int pixelSize);
    // Whether a glyph did not fit at the largest size since the last call.
    bool TakeOverflow() { return std::exchange(m_Overflowed, false); }
    // Drops every glyph.
    void Clear();

    glm::vec2 whiteUv() const { return m_WhiteUv; }
    glm::vec2 ToUv(float x, float y) const {
        return {x / static_cast<float>(m_Texture.width()), y / static_cast<float>(m_Texture.height())};
    }
    std::size_t glyphCount() const { return m_Glyphs.size(); }

private:
    struct Key {
        const Font* font;
        int glyph;
        int pixelSize;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    bool Pack(int width, int height, int& x, int& y);
    bool Grow();
    void ReserveWhite();

    int m_InitialSize;
    int m_MaxSize;
    Texture m_Texture;
    std::uint64_t m_Generation = 1;
    bool m_Overflowed = false;
    glm::vec2 m_WhiteUv{0.0f};
    std::vector<Shelf> m_Shelves;
    int m_NextShelfY = 0;
    std::unordered_map<Key, AtlasGlyph, KeyHash> m_Glyphs;
};

}  // namespace engine::ui
