/*
 * Forwards a step's progress text to the shared interactions panel, and drops it when there is no
 * panel.
 */
#include "game/guide/tasks/TaskLine.h"

#include "game/common/PopupManager.h"
#include "game/storage/interaction/GameInteractions.h"

void ShowTaskLine(const std::string& text) {
    if (GameInteractions* panel = PopupManager::Instance().interactions.Get())
        panel->ShowTaskList(text, true);
}
