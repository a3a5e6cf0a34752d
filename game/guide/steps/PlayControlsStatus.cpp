/*
 * Writes its `status` into PlayerManager's canControl once at start.
 */
#include "game/guide/steps/PlayControlsStatus.h"

#include "game/common/PlayerManager.h"

void PlayControlsStatus::Start() {
    PlayerManager::Instance().canControl = status;
}
