#include "game/guide/steps/PlayControlsStatus.h"

#include "game/player/PlayerManager.h"

void PlayControlsStatus::Start() {
    PlayerManager::Instance().canControl = status;
}
