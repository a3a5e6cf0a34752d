/*
 * Keeps a 1-based task number in the preferences and polls the game check that belongs to it. A
 * passed check hides that task's slot and stores the next number, which the next start reads back.
 */
#include "game/guide/tasks/FirstAuction.h"

#include "engine/loop/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/guide/tasks/GameStateChecks.h"
#include "game/guide/tasks/TaskUI.h"

void FirstAuction::Start() {
    currentTaskIndex = engine::Engine::Get().prefs().GetInt(kProgressKey, 1);
    if (taskUI && taskDetail) {
        // Fill shows every slot that has a line, so the finished ones can be hidden only after it:
        // a stored 3 hides slots 0 and 1.
        taskUI->Fill(*taskDetail);
        // The tasks done in earlier runs stay done.
        for (int slot = 0; slot < currentTaskIndex - 1; ++slot)
            taskUI->SetSlotShown(slot, false);
    }
    InvokeRepeating(&FirstAuction::Update_, 1.0, 1.0);
}

bool FirstAuction::CurrentTaskDone() const {
    switch (currentTaskIndex) {
        case 1:
            return guide_checks::CatalogueShown();
        case 2:
            return guide_checks::DrivingControlsShown();
        case 3:
            return guide_checks::AuctionSiteReached();
        case 4:
            return guide_checks::AuctionWon();
        default:
            return false;
    }
}

void FirstAuction::Update_() {
    if (!CurrentTaskDone()) return;
    // Taken before NextStep raises the index. On task 4, NextStep stores 5 and the field then
    // drops to 0, which matches no case, while the stored 5 stays for later starts.
    const bool last = currentTaskIndex == kTasks;
    NextStep();
    if (last) currentTaskIndex = 0;
}

void FirstAuction::NextStep() {
    if (taskUI) taskUI->SetSlotShown(currentTaskIndex - 1, false);
    if (currentTaskIndex == -1) return;
    ++currentTaskIndex;
    engine::Engine::Get().prefs().SetInt(kProgressKey, currentTaskIndex);
}
