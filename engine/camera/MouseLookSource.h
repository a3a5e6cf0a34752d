#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/camera/LookInputSource.h"

namespace engine {

class Input;

// Desktop look: the mouse's motion since the last read, scaled to degrees. The first read only notes where
// the mouse is, so a view does not jump when it starts listening.
class MouseLookSource : public LookInputSource {
public:
    static constexpr float kDefaultDegreesPerPixel = 0.15f;

    explicit MouseLookSource(const Input& input, float degreesPerPixel = kDefaultDegreesPerPixel)
        : m_Input(input), m_DegreesPerPixel(degreesPerPixel) {}

    float degreesPerPixel() const { return m_DegreesPerPixel; }
    void SetDegreesPerPixel(float degreesPerPixel) { m_DegreesPerPixel = degreesPerPixel; }

    glm::vec2 ReadLook() override;

private:
    const Input& m_Input;
    float m_DegreesPerPixel;
    std::optional<glm::vec2> m_LastPosition;
};

}  // namespace engine
