/*
 * Advances the guide on entry, then hides its own object; leaving the volume does nothing.
 */
#include "game/guide/steps/TriggerStep.h"

#include "engine/core/GameObject.h"
#include "game/guide/GameGuide.h"

void TriggerStep::OnEnter(engine::GameObject& /*volume*/) {
    GameGuide::Instance().NextStep();
    gameObject().SetActive(false);
}

void TriggerStep::OnExit(engine::GameObject& /*volume*/) {}
