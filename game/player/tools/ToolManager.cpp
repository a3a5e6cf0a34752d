/*
 * Keeps at most one tool model shown through its own selections, and reports what the hand holds.
 * Selecting and animating share one lookup by tool value, which gives null when there is no model,
 * and the shown object is remembered so that the next selection can hide it.
 */
#include "game/player/tools/ToolManager.h"

#include <cstddef>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"

void ToolManager::SelectTool(ToolType tool) {
    toolType = tool;
    // The old model goes before the new one is looked up, so a tool without a model leaves none
    // shown instead of the last tool's.
    if (engine::GameObject* shown = previousTool.Get()) shown->SetActive(false);
    previousTool.Reset();
    if (tool == ToolType::Hand) return;
    PlayerTool* model = ModelOf(tool);
    if (model == nullptr) {
        gameObject().scene().world().log().Warning("No model for the tool " +
                                                   std::string(engine::EnumName(tool)));
        return;
    }
    model->gameObject().SetActive(true);
    previousTool = &model->gameObject();
}

void ToolManager::ToolEffect(ToolType tool) {
    if (PlayerTool* model = ModelOf(tool)) model->PlayEffect(tool);
}

engine::Transform* ToolManager::HandItem(bool alsoRemove) {
    engine::Transform* holder = handItemHolder.Get();
    if (holder == nullptr || holder->childCount() == 0) return nullptr;
    engine::Transform* item = holder->GetChild(0);
    if (alsoRemove) item->SetParent(nullptr);
    return item;
}

bool ToolManager::IsHandEmpty() const {
    const engine::Transform* holder = handItemHolder.Get();
    return holder == nullptr || holder->childCount() == 0;
}

PlayerTool* ToolManager::ModelOf(ToolType tool) const {
    const auto index = static_cast<std::size_t>(tool);
    // The size check also covers a list shorter than the set of tools.
    return index < playerTool.size() ? playerTool[index].Get() : nullptr;
}
