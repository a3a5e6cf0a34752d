#pragma once

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A picture for images: a rectangle of pixels in a texture (bottom-left origin) and, for nine-slice
// drawing, the widths of its borders. The texture belongs to whoever made it and must outlive the sprite's
// users.
struct Sprite {
    const Texture* texture = nullptr;
    Rect rect;
    glm::vec4 border{0.0f};  // left, bottom, right, top, in pixels
    // pixelsPerUnit / 100 pixels of border make one interface unit: at the default, one pixel is one unit.
    float pixelsPerUnit = 100.0f;

    // The whole texture as a sprite.
    static Sprite Whole(const Texture& texture, const glm::vec4& border = glm::vec4(0.0f)) {
        return Sprite{
            &texture,
            Rect{0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height())},
            border};
    }
    bool HasBorder() const { return border != glm::vec4(0.0f); }
    // The sprite's rectangle in texture coordinates.
    Rect UvRect() const;
};

inline Rect Sprite::UvRect() const {
    if (texture == nullptr) return Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const auto width = static_cast<float>(texture->width());
    const auto height = static_cast<float>(texture->height());
    return Rect{rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

}  // namespace engine::ui
