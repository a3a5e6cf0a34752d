/*
 * Applies one unscaled turn per physics step, without reading the clock.
 */
#include "game/effects/Rotation.h"

#include "engine/core/Transform.h"

void Rotation::FixedUpdate() {
    transform().Rotate(direction * speed);
}
