#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class Texture;
}

namespace engine::ui {

class Font;

struct PaintedTextStyle {
    glm::vec4 ink{0.0f, 0.0f, 0.0f, 1.0f};
    bool bold = false;
    // Pixels kept clear along every edge.
    int margin = 8;
    // The largest and smallest pixel sizes tried; the text takes the largest at which it fits whole.
    int largestSize = 96;
    int smallestSize = 8;
};

// Paints `utf8` over a texture's pixels on the CPU, centred and wrapped at spaces, for words in the 3D world
// (signs, labels) that the screen-space interface cannot reach. Answers the pixel size used, or 0 when
// nothing was painted (no font, no room, or no text that fits even at the smallest size).
int PaintText(Texture& texture, const Font* font, std::string_view utf8, const PaintedTextStyle& style);

}  // namespace engine::ui
