/*
 * Keeps one level object on show: Start loads the stored index and shows its object, and
 * completing a level destroys that object, stores the next index and shows the next one. An index
 * outside the list shows nothing.
 */
#include "game/guide/GuideManager.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/guide/GameGuide.h"

namespace {
bool InRange(int index, std::size_t size) {
    return index >= 0 && index < static_cast<int>(size);
}
}  // namespace

void GuideManager::Start() {
    guideLevel = engine::Engine::Get().prefs().GetInt(GameGuide::kGuideLevelKey, 0);
    CreateGuide();
}

void GuideManager::CreateGuide() {
    if (!InRange(guideLevel, guideLevels.size())) return;
    if (engine::GameObject* level = guideLevels[guideLevel].Get()) level->SetActive(true);
}

void GuideManager::CreateNextGuideLevel() {
    if (InRange(guideLevel, guideLevels.size())) {
        if (engine::GameObject* level = guideLevels[guideLevel].Get()) level->scene().world().Destroy(*level);
    }
    // Comes after the destroy, which still needs the finished level's index.
    ++guideLevel;
    engine::Engine::Get().prefs().SetInt(GameGuide::kGuideLevelKey, guideLevel);
    CreateGuide();
}
