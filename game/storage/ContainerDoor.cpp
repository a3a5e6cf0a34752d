/*
 * Swings both doors of a container with one tween each. The trigger volume opens them on entry and
 * closes them on exit over `timer` seconds, while other callers of DoorState choose their own
 * duration.
 */
#include "game/storage/ContainerDoor.h"

#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"

namespace {

void SwingDoor(engine::Transform* door, const glm::vec3& angles, float seconds) {
    if (door == nullptr) return;
    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    // A door reversed halfway turns back from where it is; without this, the old tween would keep
    // pulling against the new one.
    engine::DOKill(tweens, *door);
    engine::DOLocalRotate(tweens, *door, angles, seconds);
}

}  // namespace

void ContainerDoor::DoorState(bool state, float delay) {
    SwingDoor(door1.Get(), state ? openValue1 : kClosedRotation1, delay);
    SwingDoor(door2.Get(), state ? openValue2 : kClosedRotation2, delay);
}

void ContainerDoor::OnEnter(engine::GameObject& /*volume*/) {
    DoorState(true, timer);
}

void ContainerDoor::OnExit(engine::GameObject& /*volume*/) {
    DoorState(false, timer);
}
