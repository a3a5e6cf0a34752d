/*
 * Compares the name of the object in PlayerManager's objectHolder with `itemName` each frame; on
 * an exact match it hides its own object, then advances the guide.
 */
#include "game/guide/steps/CollectAnItem.h"

#include "engine/core/GameObject.h"
#include "game/guide/GameGuide.h"
#include "game/common/PlayerManager.h"

void CollectAnItem::Update() {
    const engine::Transform* carried = PlayerManager::Instance().objectHolder.Get();
    if (carried == nullptr || carried->gameObject().name() != itemName) return;
    gameObject().SetActive(false);
    GameGuide::Instance().NextStep();
}
