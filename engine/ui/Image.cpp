/*
 * Turns an image's settings into textured quads. Populate picks a texture and its coordinates, has
 * the geometry helpers build the quads for the image type, and hands them to the writer with the
 * image's colour. AspectFitted narrows the rectangle beforehand for simple and filled images.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine::ui {

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Populate divides by this value, so it is kept above zero.
    m_PixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
}

void Image::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::AspectFitted(const Rect& rect) const {
    // An empty side would end up as a divisor below, so such rectangles come back unchanged.
    if (!m_PreserveAspect || !m_Sprite || m_Sprite->rect.width <= 0.0f || m_Sprite->rect.height <= 0.0f ||
        rect.width <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    const float spriteRatio = m_Sprite->rect.width / m_Sprite->rect.height;
    const glm::vec2 pivot = rectTransform() != nullptr ? rectTransform()->pivot() : glm::vec2(0.5f);
    Rect fitted = rect;
    // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so the height drops to 50 and
    // a pivot.y of 0.5 moves the result up by 25.
    if (spriteRatio > rect.width / rect.height) {
        fitted.height = rect.width / spriteRatio;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rect.height * spriteRatio;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

void Image::Populate(QuadWriter& writer, const Rect& rect) const {
    // Without a sprite the image samples the atlas's white block.
    const Texture* texture =
        m_Sprite && m_Sprite->texture != nullptr ? m_Sprite->texture : &writer.atlas().texture();
    const glm::vec2 white = writer.atlas().whiteUv();
    // The zero-sized rectangle puts every corner on the same white point, so the colour shows
    // unaltered. Any other texture can only have come from the sprite, so m_Sprite is set when
    // UvRect is called.
    const Rect uv =
        texture == &writer.atlas().texture() ? Rect{white.x, white.y, 0.0f, 0.0f} : m_Sprite->UvRect();

    QuadList quads;
    switch (m_Type) {
        case Type::Simple:
            quads.Add(AxisQuad(AspectFitted(rect), uv));
            break;
        case Type::Sliced:
            if (m_Sprite && m_Sprite->texture != nullptr && m_Sprite->HasBorder()) {
                // At 100 pixels per unit and a multiplier of 1, one border pixel is one local
                // unit; a multiplier of 2 makes it half a unit.
                const float unitsPerPixel = 100.0f / (m_Sprite->pixelsPerUnit * m_PixelsPerUnitMultiplier);
                const glm::vec2 textureSize(static_cast<float>(m_Sprite->texture->width()),
                                            static_cast<float>(m_Sprite->texture->height()));
                const Rect& pixels = m_Sprite->rect;
                const glm::vec4& border = m_Sprite->border;
                // The border insets the sprite's pixel rectangle from both sides: with x 64, width
                // 32 and side borders of 8 in a texture 256 wide, the centre runs from 72/256 to
                // 88/256.
                const glm::vec4 innerUv(
                    (pixels.x + border.x) / textureSize.x, (pixels.y + border.y) / textureSize.y,
                    (pixels.xMax() - border.z) / textureSize.x, (pixels.yMax() - border.w) / textureSize.y);
                quads = SlicedQuads(rect, uv, border * unitsPerPixel, innerUv, m_FillCenter);
            } else {
                // Without a border there is nothing to slice, so the sprite is stretched over the
                // whole rectangle, whatever m_PreserveAspect says.
                quads.Add(AxisQuad(rect, uv));
            }
            break;
        case Type::Filled:
            quads = FilledQuads(AspectFitted(rect), uv, m_FillMethod, m_FillOrigin, m_FillAmount,
                                m_FillClockwise);
            break;
    }
    for (const UiQuad& quad : quads)
        writer.Add(texture, quad, color());
}

}  // namespace engine::ui
