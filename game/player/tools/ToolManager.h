#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/ToolType.h"
#include "game/player/tools/PlayerTool.h"

// The tool the player holds. The tool decides which interactive objects answer a tap; selecting one shows
// its model in the hand (the bare hand has none).
class ToolManager : public engine::Component {
public:
    ToolType toolType = ToolType::Hand;
    // Where a tool holds an item in the hand.
    engine::Ref<engine::Transform> handItemHolder;
    // The models, indexed by tool: Scanner, Bin, Broom, PaintRoller (the hand has no model).
    std::vector<engine::Ref<PlayerTool>> playerTool;
    // The model currently shown, or empty.
    engine::Ref<engine::GameObject> previousTool;

    void SelectTool(ToolType tool);
    // Plays the tool's animation on its model.
    void ToolEffect(ToolType tool);
    // The first object held at `handItemHolder`, taken out of the hand when `alsoRemove`; null when none.
    engine::Transform* HandItem(bool alsoRemove);
    // True when nothing is held at `handItemHolder`.
    bool IsHandEmpty() const;

private:
    PlayerTool* ModelOf(ToolType tool) const;
};
