#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/ToolType.h"

namespace engine::ui {
class Image;
}

// The tool selector: a panel of tool buttons that opens over the on-foot controls, and the toggle of the
// paint roller's automatic mode.
class ToolScreen : public engine::Component {
public:
    static constexpr glm::vec4 kAutoOnColor{0.3f, 0.8f, 0.03f, 1.0f};
    static constexpr glm::vec4 kAutoOffColor{1.0f, 1.0f, 1.0f, 1.0f};

    // The automatic-mode toggle's image; the toggle is this image's parent object.
    engine::Ref<engine::ui::Image> autoHand;
    bool autoState = false;
    // The panel with the tool buttons.
    engine::Ref<engine::GameObject> toolContainer;

    // A tool button: toggles the panel and selects the tool named (letter case ignored); an unknown name only
    // toggles the panel.
    void SelectTool(std::string_view toolName);
    // Opens the panel if it is closed and closes it if it is open; the on-foot controls show while it is
    // closed.
    void ToolContainer();
    // The automatic-mode toggle.
    void AutoHand();
    // The store button: pauses the look ray until the game resumes.
    void Store();
    // After a selection: the automatic mode goes off; its toggle shows only for the paint roller.
    void ToolFunction(ToolType tool);
    void ChangAutoHandColor(bool state);

protected:
    // Keypad shortcuts for desktop players.
    void Update() override;

private:
    void SelectByKey(ToolType tool);
};
