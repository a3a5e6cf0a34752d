/*
 * Scales the turn by frame time, so the frame rate doesn't change the speed.
 */
#include "game/effects/SimpleRotatorV2.h"

#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"

void SimpleRotatorV2::Update() {
    transform().Rotate(RotationVector * Speed * static_cast<float>(engine::Engine::Get().time().deltaTime()));
}
