/*
 * Hides its own object, then asks GameGuide for the next step.
 */
#include "game/guide/steps/ButtonGuide.h"

#include "engine/core/GameObject.h"
#include "game/guide/GameGuide.h"

void ButtonGuide::NextStep() {
    gameObject().SetActive(false);
    GameGuide::Instance().NextStep();
}
