/*
 * Routes the three engine callbacks into RotateIn, which turns the object only in the chosen one.
 */
#include "sdk/menus/effects/SimpleRotator.h"

#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

void SimpleRotator::Update() {
    RotateIn(eUpdateType::Update);
}

void SimpleRotator::FixedUpdate() {
    RotateIn(eUpdateType::FixedUpdate);
}

void SimpleRotator::LateUpdate() {
    RotateIn(eUpdateType::LateUpdate);
}

void SimpleRotator::RotateIn(eUpdateType callback) {
    if (callback != UpdateType) return;
    // Inside the physics step the engine's delta is the step.
    const auto deltaTime = static_cast<float>(engine::Engine::Get().time().deltaTime());
    // A vector of (0, 1, 0) at Speed 90 turns 1.8 degrees about y in a 0.02 second step.
    transform().Rotate(RotationVector * Speed * deltaTime);
}

}  // namespace VelmoraSDKSlim
