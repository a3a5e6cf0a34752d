#include "game/storage/DataManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/storage/Collectable.h"
#include "game/storage/WonUnitKeeper.h"

void DataManager::RemoveCollectable(Collectable& collectable) {
    if (!WonUnitKeeper::IsInstanceNull()) WonUnitKeeper::Instance().ItemSold(collectable);
    std::erase_if(*collectables, [&](const engine::Ref<Collectable>& item) { return item == &collectable; });
    engine::GameObject& object = collectable.gameObject();
    object.scene().world().Destroy(object);
}
