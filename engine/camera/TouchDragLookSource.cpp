/*
 * Turns a drag into degrees of look, asking the mouse first and the touches only when the mouse
 * gives no motion. Each path keeps its own drag between reads, the mouse by its last position and
 * the touch by its finger id. Exclusion is tested only when a drag begins.
 */
#include "engine/camera/TouchDragLookSource.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

bool TouchDragLookSource::IsExcluded(const glm::vec2& position) const {
    const bool inArea = std::any_of(m_Excluded.begin(), m_Excluded.end(),
                                    [&](const ScreenRect& area) { return area.Contains(position); });
    // The test runs only for a point outside the areas, and an unset test excludes nothing.
    return inArea || (m_ExclusionTest && m_ExclusionTest(position));
}

glm::vec2 TouchDragLookSource::ReadMouseDrag() {
    constexpr int kLeftButton = 0;
    const glm::vec2 position = m_Input.mousePosition();
    if (m_MouseFrom) {
        const glm::vec2 moved = position - *m_MouseFrom;
        m_MouseFrom = position;
        // Released after the motion is taken, so the last stretch of a drag still counts: from x
        // 100 to 110 at 0.2 gives 2 degrees.
        if (!m_Input.GetMouseButton(kLeftButton)) m_MouseFrom.reset();
        return moved * m_DegreesPerPixel;
    }
    if (m_Input.GetMouseButtonDown(kLeftButton) && !IsExcluded(position)) m_MouseFrom = position;
    return glm::vec2(0.0f);
}

glm::vec2 TouchDragLookSource::ReadLook() {
    const glm::vec2 mouse = ReadMouseDrag();
    if (mouse != glm::vec2(0.0f)) return mouse;
    const std::vector<Touch>& touches = m_Input.touches();
    if (m_Finger) {
        const auto looking = std::find_if(touches.begin(), touches.end(),
                                          [&](const Touch& touch) { return touch.fingerId == *m_Finger; });
        // A finger that left the list frees the slot, and the loop below may pick another in the
        // same read.
        if (looking == touches.end()) {
            m_Finger.reset();
        } else {
            if (looking->phase == TouchPhase::Ended || looking->phase == TouchPhase::Canceled)
                m_Finger.reset();
            return looking->deltaPosition * m_DegreesPerPixel;
        }
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && !IsExcluded(touch.position)) {
            m_Finger = touch.fingerId;
            break;
        }
    }
    return glm::vec2(0.0f);
}

}  // namespace engine
