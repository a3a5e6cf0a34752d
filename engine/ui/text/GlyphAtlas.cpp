/*
 * Rasterizes glyphs on first request and packs them into one RGBA texture, in rows called shelves.
 * `Find` looks in the cache, then has `Pack` find room, which calls `Grow` when the shelves are
 * full. Glyph places are kept in pixels, so they survive growth, while texture coordinates depend
 * on the current size. `Clear` drops every glyph and shelf and raises the generation; pointers
 * returned by `Find` end there.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <functional>

#include "engine/ui/text/Font.h"

namespace engine::ui {

namespace {
constexpr int kWhiteSize = 4;
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>{}(key.font);
    hash ^= std::hash<int>{}(key.glyph) + 0x9e3779b9 + (hash << 6) + (hash >> 2);
    hash ^= std::hash<int>{}(key.pixelSize) + 0x9e3779b9 + (hash << 6) + (hash >> 2);
    return hash;
}

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : m_InitialSize(initialSize),
      m_MaxSize(std::max(initialSize, maxSize)),
      m_Texture("UI Glyph Atlas", initialSize, initialSize) {
    ReserveWhite();
}

// Sets aside a solid white square. It must run each time the shelves are emptied, or `m_WhiteUv`
// would point at pixels a glyph may take.
void GlyphAtlas::ReserveWhite() {
    int x = 0;
    int y = 0;
    Pack(kWhiteSize, kWhiteSize, x, y);
    std::vector<std::uint8_t>& pixels = m_Texture.EditPixels();
    for (int row = y; row < y + kWhiteSize; ++row) {
        for (int column = x; column < x + kWhiteSize; ++column) {
            const std::size_t at =
                (static_cast<std::size_t>(row) * static_cast<std::size_t>(m_Texture.width()) +
                 static_cast<std::size_t>(column)) *
                4;
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(at), 4, std::uint8_t{255});
        }
    }
    // The centre of the square has two white pixels on each side, so filtering between
    // neighbouring pixels still reads pure white.
    m_WhiteUv = ToUv(static_cast<float>(x) + kWhiteSize / 2.0f, static_cast<float>(y) + kWhiteSize / 2.0f);
}

void GlyphAtlas::Clear() {
    m_Glyphs.clear();
    m_Shelves.clear();
    m_NextShelfY = 0;
    m_Overflowed = false;
    ++m_Generation;
    m_Texture.Resize(m_InitialSize, m_InitialSize);
    ReserveWhite();
}

// Finds room for a block plus padding on all sides; `x` and `y` receive the corner inside the
// padding and are left alone on failure.
bool GlyphAtlas::Pack(int width, int height, int& x, int& y) {
    const int paddedWidth = width + 2 * kPadding;
    const int paddedHeight = height + 2 * kPadding;
    while (true) {
        // The first shelf that fits without wasting more than a third of its height.
        for (Shelf& shelf : m_Shelves) {
            // A padded height of 20 accepts shelves from 20 to 30 high (30 * 2 <= 20 * 3); a shelf
            // of 31 is passed over, so small glyphs do not fill rows meant for tall ones.
            if (shelf.height >= paddedHeight && shelf.height * 2 <= paddedHeight * 3 &&
                shelf.usedWidth + paddedWidth <= m_Texture.width()) {
                x = shelf.usedWidth + kPadding;
                y = shelf.y + kPadding;
                shelf.usedWidth += paddedWidth;
                return true;
            }
        }
        if (m_NextShelfY + paddedHeight <= m_Texture.height() && paddedWidth <= m_Texture.width()) {
            // The new shelf is exactly as high as needed and still empty, so the next turn of the
            // loop places the block on it.
            m_Shelves.push_back(Shelf{m_NextShelfY, paddedHeight, 0});
            m_NextShelfY += paddedHeight;
            continue;
        }
        if (!Grow()) return false;
    }
}

bool GlyphAtlas::Grow() {
    const int oldWidth = m_Texture.width();
    const int oldHeight = m_Texture.height();
    if (oldWidth >= m_MaxSize && oldHeight >= m_MaxSize) return false;
    // One side doubles at a time, width first when the sides are equal: 512x512 becomes 1024x512,
    // then 1024x1024.
    const int newWidth = oldWidth <= oldHeight && oldWidth < m_MaxSize ? oldWidth * 2 : oldWidth;
    const int newHeight = newWidth == oldWidth ? std::min(oldHeight * 2, m_MaxSize) : oldHeight;
    const std::vector<std::uint8_t> old = m_Texture.pixels();
    m_Texture.Resize(newWidth, newHeight);
    std::vector<std::uint8_t>& pixels = m_Texture.EditPixels();
    const auto oldRow = static_cast<std::size_t>(oldWidth) * 4;
    // Copied row by row because a wider texture moves the start of each row: going from 2 to 4
    // pixels wide, row 1 moves from byte 8 to byte 16. Each pixel keeps its column and row, so the
    // cached glyphs stay correct.
    for (int row = 0; row < oldHeight; ++row) {
        std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * oldRow), oldRow,
                    pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) *
                                                                 static_cast<std::size_t>(newWidth) * 4));
    }
    // A stored coordinate is a fraction of the texture, so it shrinks as the side grows: 0.01 at
    // width 512 is 0.005 at 1024.
    m_WhiteUv *= glm::vec2(static_cast<float>(oldWidth) / static_cast<float>(newWidth),
                           static_cast<float>(oldHeight) / static_cast<float>(newHeight));
    return true;
}

const AtlasGlyph* GlyphAtlas::Find(const Font& font, int glyph, int pixelSize) {
    const Key key{&font, glyph, pixelSize};
    if (auto known = m_Glyphs.find(key); known != m_Glyphs.end()) return &known->second;

    const TrueTypeFont::Bitmap bitmap =
        font.face().Rasterize(glyph, font.face().ScaleForEm(static_cast<float>(pixelSize)));
    AtlasGlyph placed;
    placed.width = bitmap.width;
    placed.height = bitmap.height;
    placed.left = bitmap.left;
    placed.top = -bitmap.top;
    // A glyph without pixels, such as a space, needs no room but is still cached below. One that
    // does not fit is not cached, so a later call tries it again.
    if (bitmap.width > 0 && !Pack(bitmap.width, bitmap.height, placed.x, placed.y)) {
        m_Overflowed = true;
        return nullptr;
    }
    if (bitmap.width > 0) {
        // Fetched after `Pack`, as is the width, because packing may have resized the texture.
        std::vector<std::uint8_t>& pixels = m_Texture.EditPixels();
        const auto textureWidth = static_cast<std::size_t>(m_Texture.width());
        for (int row = 0; row < bitmap.height; ++row) {
            // Bitmap rows run from the top; texture rows from the bottom.
            const auto textureRow = static_cast<std::size_t>(placed.y + bitmap.height - 1 - row);
            for (int column = 0; column < bitmap.width; ++column) {
                const std::size_t at =
                    (textureRow * textureWidth + static_cast<std::size_t>(placed.x + column)) * 4;
                // Colour is white throughout and the shape is in alpha alone, which matches the
                // white square.
                pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
                pixels[at + 3] =
                    bitmap.coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width) +
                                    static_cast<std::size_t>(column)];
            }
        }
    }
    return &m_Glyphs.emplace(key, placed).first->second;
}

}  // namespace engine::ui
