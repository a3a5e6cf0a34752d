#pragma once

#include <glm/glm.hpp>

namespace VelmoraSDKSlim {

// The Input section of GameConfig.
class InputVariablesEditorBase {
public:
    // Scales the drag input on each screen axis.
    glm::vec2 DragSensitivity{1.0f, 1.0f};

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("DragSensitivity", DragSensitivity);
    }
};

// The game's own input settings join here.
class InputVariablesEditor : public InputVariablesEditorBase {};

}  // namespace VelmoraSDKSlim
