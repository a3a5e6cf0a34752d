#include "game/player/StartingGrant.h"

#include "game/player/PlayerManager.h"

void StartingGrant::Start() {
    PlayerManager::Instance().AddMoney();
}
