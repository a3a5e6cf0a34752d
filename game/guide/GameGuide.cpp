/*
 * Runs the tutorial by switching scene objects on and off. Start loads the stored level and shows
 * it; NextStep then moves through its steps, and StartNextLevel stores the following level and
 * shows that. currentStep can stand past the last step, so its uses check or clamp it.
 */
#include "game/guide/GameGuide.h"

#include "engine/loop/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/guide/tasks/TaskDetails.h"
#include "game/guide/tasks/TaskUI.h"
#include "game/common/PopupManager.h"

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// The container isn't wired by the scene: it is the step's parent. A null result is ignored by
// SetShown.
engine::GameObject* ContainerOf(engine::GameObject* step) {
    if (step == nullptr) return nullptr;
    engine::Transform* parent = step->transform().parent();
    return parent != nullptr ? &parent->gameObject() : nullptr;
}
}  // namespace

void GameGuide::Start() {
    guideLevel = engine::Engine::Get().prefs().GetInt(kGuideLevelKey, 0);
    ShowGuide();
}

// A negative stored level also counts as finished, which keeps the indexing of guideLevels in
// range.
bool GameGuide::IsFinished() const {
    return guideLevel < 0 || guideLevel >= static_cast<int>(guideLevels.size());
}

int GameGuide::StepCount() const {
    return IsFinished() ? 0 : static_cast<int>(guideLevels[guideLevel].level.size());
}

engine::GameObject* GameGuide::StepAt(int index) const {
    if (index < 0 || index >= StepCount()) return nullptr;
    return guideLevels[guideLevel].level[index].Get();
}

void GameGuide::ShowGuide() {
    if (IsFinished()) return;
    // The container is found through a step; past the last step it is the last step's.
    const int count = StepCount();
    if (count == 0) return;
    SetShown(ContainerOf(StepAt(currentStep < count ? currentStep : count - 1)), true);
    if (currentStep < count) SetShown(StepAt(currentStep), true);
}

// With three steps, the call on step 2 hides it and leaves currentStep at 3, showing nothing more.
void GameGuide::NextStep() {
    const int count = StepCount();
    if (currentStep < count) SetShown(StepAt(currentStep), false);
    ++currentStep;
    if (currentStep < count) SetShown(StepAt(currentStep), true);
}

void GameGuide::StartNextLevel() {
    if (IsFinished()) return;
    const int count = StepCount();
    // Must run before guideLevel changes, since StepAt looks in the current level.
    if (count > 0) SetShown(ContainerOf(StepAt(currentStep < count ? currentStep : count - 1)), false);
    ++guideLevel;
    engine::Engine::Get().prefs().SetInt(kGuideLevelKey, guideLevel);
    currentStep = 0;
    if (!IsFinished()) ShowGuide();
}

void GameGuide::GameUi(int index, const TaskDetails& taskDetail) {
    // A key not stored yet reads as 0, so the list is rebuilt.
    const int opened = engine::Engine::Get().prefs().GetInt(kGuideUiKey, 0);
    if (opened == 0 || opened == 1) AssignUI(taskDetail, index);
}

void GameGuide::AssignUI(const TaskDetails& taskDetail, int index) {
    TaskUI* list = PopupManager::Instance().taskUI.Get();
    if (list == nullptr) return;
    list->Fill(taskDetail);
    // Index 1 hides slots 0 and 1; a negative index hides none.
    for (int slot = 0; slot <= index; ++slot)
        list->SetSlotShown(slot, false);
}
