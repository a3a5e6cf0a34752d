#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/LookInputSource.h"
#include "engine/camera/ScreenRect.h"

namespace engine {

class Input;

// Touch look: one finger dragging on the open screen turns the view. A finger that lands inside one of the
// excluded areas (the on-screen joystick, buttons), or where the exclusion test says so, never looks, even
// when it slides out; the first finger to land elsewhere looks until it lifts. The mouse's left button drags
// the same way, so "drag anywhere on the screen" holds with a mouse too. Must be read every frame to see
// fingers land.
class TouchDragLookSource : public LookInputSource {
public:
    static constexpr float kDefaultDegreesPerPixel = 0.2f;

    explicit TouchDragLookSource(const Input& input, std::vector<ScreenRect> excludedAreas = {},
                                 float degreesPerPixel = kDefaultDegreesPerPixel)
        : m_Input(input), m_Excluded(std::move(excludedAreas)), m_DegreesPerPixel(degreesPerPixel) {}

    const std::vector<ScreenRect>& excludedAreas() const { return m_Excluded; }
    // The interface moves its widgets (a new layout, a rotated screen): the areas follow.
    void SetExcludedAreas(std::vector<ScreenRect> areas) { m_Excluded = std::move(areas); }
    // Asked for every finger that lands outside the areas, for controls whose place only the interface
    // knows (it asks what the interface has under the finger).
    using ExclusionTest = std::function<bool(const glm::vec2& screenPoint)>;
    void SetExclusionTest(ExclusionTest test) { m_ExclusionTest = std::move(test); }
    void SetDegreesPerPixel(float degreesPerPixel) { m_DegreesPerPixel = degreesPerPixel; }
    // The finger that is looking, if any.
    std::optional<int> lookingFinger() const { return m_Finger; }
    // Whether the mouse's left button is dragging the view.
    bool mouseLooking() const { return m_MouseFrom.has_value(); }

    glm::vec2 ReadLook() override;

private:
    bool IsExcluded(const glm::vec2& position) const;
    glm::vec2 ReadMouseDrag();

    const Input& m_Input;
    std::vector<ScreenRect> m_Excluded;
    ExclusionTest m_ExclusionTest;
    float m_DegreesPerPixel;
    std::optional<int> m_Finger;
    // Where the dragging mouse was last read, while its left button drags.
    std::optional<glm::vec2> m_MouseFrom;
};

}  // namespace engine
