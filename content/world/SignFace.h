#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace content {

class TownKit;

struct SignLettering {
    std::string_view text;
    glm::vec4 board;  // the board's colour, behind the letters
    glm::vec4 ink{1.0f};
    // False for a sign on a wall: only the face that looks along -Z.
    bool bothFaces = true;
};

// A sign's lettering on the broad faces of a board of `size` (width, height, thickness) centred at `center`
// of `parent`. Without a font the faces show the plain board.
void AddSignFaces(TownKit& kit, engine::Transform& parent, const glm::vec3& center, const glm::vec3& size,
                  const SignLettering& lettering);

}  // namespace content
