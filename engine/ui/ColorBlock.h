#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

// The tints a control's target graphic takes in each of its states, and how long a change fades (real time).
struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    glm::vec4 pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    glm::vec4 selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    glm::vec4 disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace engine::ui
