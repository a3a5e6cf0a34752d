#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/ToolType.h"

namespace engine {
class Animator;
}

// A tool model in the player's hand. Its animator has one trigger per tool, named after the tool.
class PlayerTool : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    // Sets the animator trigger named after `toolType` ("Broom" for the broom).
    void PlayEffect(ToolType toolType);
};
