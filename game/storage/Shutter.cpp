/*
 * Turns trigger-volume events and direct calls into the same slide of the door, and does nothing
 * while the door reference is empty.
 */
#include "game/storage/Shutter.h"

#include "engine/core/Transform.h"
#include "game/storage/ShutterMotion.h"

void Shutter::DoorState(bool state, float delay) {
    if (engine::Transform* door = shutter.Get())
        SlideShutter(*door, state ? OpenValue : closeValue, delay, state);
}

void Shutter::OnEnter(engine::GameObject& /*volume*/) {
    DoorState(true, timer);
}

void Shutter::OnExit(engine::GameObject& /*volume*/) {
    DoorState(false, timer);
}
