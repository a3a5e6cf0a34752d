/*
 * Asks the fade system for one fade to black and back.
 */
#include "game/common/FadeEffect.h"

#include "game/common/FadeSystem.h"

void FadeEffect::Start() {
    FadeSystem::Instance().FadeInFadeOut(fadeTime);
}
