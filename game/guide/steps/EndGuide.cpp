/*
 * Calls GameGuide's StartNextLevel once, when the component starts.
 */
#include "game/guide/steps/EndGuide.h"

#include "game/guide/GameGuide.h"

void EndGuide::Start() {
    GameGuide::Instance().StartNextLevel();
}
