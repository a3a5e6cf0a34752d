#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where the walking player wants to go this frame: `direction` x is right, y forward, each -1..1 (a full
// diagonal is shortened to length 1 by the controller), and whether to sprint.
struct MoveInput {
    glm::vec2 direction{0.0f};
    bool sprint = false;
};

// Keys, an on-screen joystick or a script feed the walking player through this. Read once a frame.
class MoveInputSource {
public:
    virtual ~MoveInputSource() = default;
    virtual MoveInput ReadMove() = 0;
};

}  // namespace engine
