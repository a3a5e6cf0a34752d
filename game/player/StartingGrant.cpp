/*
 * Calls AddMoney at every start, with no check of its own for an earlier payment.
 */
#include "game/player/StartingGrant.h"

#include "game/common/PlayerManager.h"

void StartingGrant::Start() {
    PlayerManager::Instance().AddMoney();
}
