#include "crosspromo/placements/SetNativeVideo.h"

void SetNativeVideo::OnEnable() {
    StartCoroutine(ShowWhenPrepared(), "ShowWhenPrepared");
}

engine::Coroutine SetNativeVideo::ShowWhenPrepared() {
    engine::video::VideoPlayer* player = videoplayer.Get();
    if (player == nullptr) co_return;
    player->Prepare();
    // One wait only: a clip that takes longer shows as soon as its pictures arrive.
    if (!player->isPrepared()) co_await engine::WaitForSeconds(k_PrepareWaitSeconds);
    if (rawImage && videoplayer) rawImage->SetTexture(&videoplayer->texture());
}
