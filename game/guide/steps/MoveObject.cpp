/*
 * Applies the pose once at start, through the local or the world setters as `local` says, if
 * `player` is set.
 */
#include "game/guide/steps/MoveObject.h"

void MoveObject::Start() {
    if (!player) return;
    if (local) {
        player->SetLocalPosition(pos);
        player->SetLocalEulerAngles(rot);
    } else {
        player->SetPosition(pos);
        player->SetEulerAngles(rot);
    }
}
