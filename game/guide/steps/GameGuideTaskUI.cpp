/*
 * Hands its statement and status to the interactions panel at start, if there is one.
 */
#include "game/guide/steps/GameGuideTaskUI.h"

#include "game/common/PopupManager.h"
#include "game/storage/interaction/GameInteractions.h"

void GameGuideTaskUI::Start() {
    if (GameInteractions* panel = PopupManager::Instance().interactions.Get())
        panel->ShowTaskList(statement, status);
}
