#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

// An axis-aligned rectangle: x and y are its bottom-left corner (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // The minimum edges are inside, the maximum edges outside, so abutting rectangles never both hold a
    // point.
    bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
