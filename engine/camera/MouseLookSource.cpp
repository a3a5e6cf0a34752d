/*
 * Differences successive mouse positions, so motion is measured per read and a changed scale
 * applies from the next read.
 */
#include "engine/camera/MouseLookSource.h"

#include "engine/input/Input.h"

namespace engine {

glm::vec2 MouseLookSource::ReadLook() {
    const glm::vec2 position = m_Input.mousePosition();
    const glm::vec2 moved = m_LastPosition ? position - *m_LastPosition : glm::vec2(0.0f);
    m_LastPosition = position;
    return moved * m_DegreesPerPixel;
}

}  // namespace engine
