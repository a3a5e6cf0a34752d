#include "game/guide/tasks/InitTaskUI.h"

#include "engine/loop/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/common/PopupManager.h"
#include "game/guide/GameGuide.h"
#include "game/guide/tasks/TaskUI.h"

void InitTaskUI::Start() {
    engine::Engine::Get().prefs().SetInt(GameGuide::kGuideUiKey, intializeUi);
    TaskUI* shared = PopupManager::Instance().taskUI.Get();
    if (shared != nullptr) shared->currentTask = 0;
    isActive = true;
    if (taskUI && taskDetail) taskUI->Fill(*taskDetail);
    // Tasks of this list are hidden by the steps that finish them, not by CompleteTask.
    if (shared != nullptr) shared->currentTask = -1;
    GameGuide::Instance().NextStep();
}
