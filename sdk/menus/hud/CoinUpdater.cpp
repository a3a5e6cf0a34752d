/*
 * Subscribes to the storage manager's coin event on enable, unsubscribes on disable and passes
 * each new amount to SetCoins.
 */
#include "sdk/menus/hud/CoinUpdater.h"

#include "engine/events/Event.h"
#include "sdk/core/storage/StorageManager.h"

namespace VelmoraSDKSlim {

void CoinUpdater::OnEnable() {
    StorageManager::OnCoinsAmountChanged += engine::Bind(this, &CoinUpdater::CoinsChanged);
    // Catches up with changes made while disabled, without a pop.
    SetCoins(StorageManager::Instance().CoinsAmount(), false);
}

void CoinUpdater::OnDisable() {
    StorageManager::OnCoinsAmountChanged -= engine::Bind(this, &CoinUpdater::CoinsChanged);
}

void CoinUpdater::CoinsChanged(int i_Value) {
    SetCoins(i_Value, AutoPopAnimation);
}

}  // namespace VelmoraSDKSlim
