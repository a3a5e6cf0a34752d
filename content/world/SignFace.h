#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace content {

class TownKit;

// A sign's lettering: `text` in white on the board's colour, on both broad faces of a board of `size`
// (width, height, thickness) centred at `center` of `parent`. Without a font the faces show the plain board.
void AddSignFaces(TownKit& kit, engine::Transform& parent, const glm::vec3& center, const glm::vec3& size,
                  std::string_view text, const glm::vec4& board);

}  // namespace content
