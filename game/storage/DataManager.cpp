/*
 * Removes a sold item from the shared list before destroying its object, so the list keeps no
 * entry for it.
 */
#include "game/storage/DataManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/storage/Collectable.h"

void DataManager::RemoveCollectable(Collectable& collectable) {
    std::erase_if(*collectables, [&](const engine::Ref<Collectable>& item) { return item == &collectable; });
    engine::GameObject& object = collectable.gameObject();
    object.scene().world().Destroy(object);
}
