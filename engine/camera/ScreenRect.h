#pragma once

#include <glm/glm.hpp>

namespace engine {

// An area of the screen in pixels, origin bottom-left like the input's positions.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

}  // namespace engine
