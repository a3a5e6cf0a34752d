/*
 * Turns a tool value into the animator trigger of the same name.
 */
#include "game/player/tools/PlayerTool.h"

#include "engine/animation/Animator.h"

void PlayerTool::PlayEffect(ToolType toolType) {
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger(engine::EnumName(toolType));
}
