#pragma once

#include <glm/glm.hpp>

// What takes a carried item that the player lets go of while looking at it: a pickup's load bed. The item
// is carried low in the view, below the look ray, so let go where it hangs it would fall against the side.
class IDropTarget {
public:
    virtual ~IDropTarget() = default;
    // Where the item is let go, in the world.
    virtual glm::vec3 DropPoint() const = 0;
};
