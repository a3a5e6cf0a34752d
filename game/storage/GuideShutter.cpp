/*
 * Slides the shutter to its open or closed value; Start uses the same ShutterState call as later
 * changes do.
 */
#include "game/storage/GuideShutter.h"

#include "engine/core/Transform.h"
#include "game/storage/ShutterMotion.h"

namespace Guide {

void Shutter::ShutterState(bool state, float delay) {
    if (engine::Transform* door = shutter.Get())
        SlideShutter(*door, state ? OpenValue : closeValue, delay, state);
}

void Shutter::Start() {
    ShutterState(status, timer);
}

}  // namespace Guide
