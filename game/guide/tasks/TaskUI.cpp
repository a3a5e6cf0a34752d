/*
 * Pairs line slots with the asset's lines by index and hides them as tasks finish. Visibility
 * changes go through SetSlotShown, which ignores an index out of range or a slot with no text.
 */
#include "game/guide/tasks/TaskUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/guide/tasks/TaskDetails.h"

void TaskUI::CompleteTask() {
    // From -1 nothing is hidden and the index moves to 0, so the call after that hides slot 0.
    if (currentTask >= 0 && currentTask < SlotCount()) SetSlotShown(currentTask, false);
    ++currentTask;
}

void TaskUI::ResetTask() {
    currentTask = 0;
}

void TaskUI::Fill(const TaskDetails& details) {
    const auto& lines = details.Lines();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const bool used = slot < static_cast<int>(lines.size());
        if (used && task[slot]) task[slot]->SetText(lines[slot]);
        // With five slots and three lines, slots 3 and 4 are hidden; lines beyond the last slot
        // are not shown.
        SetSlotShown(slot, used);
    }
}

void TaskUI::SetSlotShown(int slot, bool shown) {
    if (slot < 0 || slot >= SlotCount()) return;
    if (engine::ui::Text* line = task[slot].Get()) line->gameObject().SetActive(shown);
}
