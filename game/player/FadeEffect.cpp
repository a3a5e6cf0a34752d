/*
 * Asks the shared fade system for one fade, timed by fadeTime, when the component starts.
 */
#include "game/player/FadeEffect.h"

#include "game/player/FadeSystem.h"

void FadeEffect::Start() {
    FadeSystem::Instance().FadeInFadeOut(fadeTime);
}
