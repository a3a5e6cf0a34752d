/*
 * Drives a seated figure's animator: Start picks an idle pose, and the bid, win and lose calls go
 * through Trigger, which ignores a missing animator.
 */
#include "game/auction/NPC.h"

#include "engine/loop/Engine.h"

void NPC::Start() {
    if (anim) {
        anim->SetFloat(kIdleValue, static_cast<float>(engine::Engine::Get().random().Range(0, kIdlePoses)));
    }
}

void NPC::BidAnim() {
    Trigger(kPoint);
}

void NPC::WinAuction() {
    Trigger(kWin);
}

void NPC::LoseAuction() {
    Trigger(kLose);
}

void NPC::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}
