#pragma once

#include "engine/core/Component.h"
#include "game/common/ToolType.h"

// The tool in the player's hand as every feature sees it: which one it is, choosing another, and its use
// played on its model. The player's tool manager is the one behind it.
class ToolHand : public engine::Component {
public:
    ToolType toolType = ToolType::Hand;

    virtual void SelectTool(ToolType tool) = 0;
    // Plays the tool's animation on its model.
    virtual void ToolEffect(ToolType tool) = 0;
};
