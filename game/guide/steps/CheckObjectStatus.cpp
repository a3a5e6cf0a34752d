/*
 * Polls an object's own active flag after a start delay and advances the guide when it equals
 * `status`; a hidden parent does not count.
 */
#include "game/guide/steps/CheckObjectStatus.h"

#include "engine/core/GameObject.h"
#include "game/guide/GameGuide.h"

void CheckObjectStatus::Start() {
    Invoke(&CheckObjectStatus::LetsStart, startDelay);
}

void CheckObjectStatus::LetsStart() {
    canStart = true;
}

void CheckObjectStatus::Update() {
    if (!canStart || !obj) return;
    if (obj->gameObject().activeSelf() == status) GameGuide::Instance().NextStep();
}
