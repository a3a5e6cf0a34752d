/*
 * Schedules a guide advance, `delay` seconds ahead, whenever the component is enabled.
 */
#include "game/guide/steps/AutoNextStep.h"

#include "game/guide/GameGuide.h"

void AutoNextStep::OnEnable() {
    Invoke(&AutoNextStep::NextStep, delay);
}

void AutoNextStep::NextStep() {
    GameGuide::Instance().NextStep();
}
