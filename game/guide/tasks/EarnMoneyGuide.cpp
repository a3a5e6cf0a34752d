/*
 * Turns the shared task list into one standing goal when the component starts: it sets the title,
 * hides each slot, then reuses slot 0 for the goal.
 */
#include "game/guide/tasks/EarnMoneyGuide.h"

#include "engine/ui/Text.h"
#include "game/common/PopupManager.h"
#include "game/guide/tasks/TaskUI.h"

void EarnMoneyGuide::Start() {
    TaskUI* list = PopupManager::Instance().taskUI.Get();
    if (list == nullptr) return;
    if (list->title) list->title->SetText("Earning");
    for (int slot = 0; slot < list->SlotCount(); ++slot)
        list->SetSlotShown(slot, false);
    if (list->SlotCount() == 0 || !list->task[0]) return;
    list->task[0]->SetText("Earn Money $5000");
    list->SetSlotShown(0, true);
}
