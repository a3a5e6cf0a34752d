/*
 * Sets the camera's world position and rotation once at start, if a camera is assigned.
 */
#include "game/guide/steps/MoveCamera.h"

void MoveCamera::Start() {
    if (!camera) return;
    camera->SetPosition(pos);
    camera->SetEulerAngles(rot);
}
