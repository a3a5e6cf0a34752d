#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where the player's look turns this frame, in degrees: x turns right, y tilts up. The mouse, a drag on the
// touch screen or a script may feed a first-person view. Read once a frame.
class LookInputSource {
public:
    virtual ~LookInputSource() = default;
    virtual glm::vec2 ReadLook() = 0;
};

}  // namespace engine
