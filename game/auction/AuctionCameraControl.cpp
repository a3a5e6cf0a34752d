/*
 * Sets the auction camera to its start pose at once, or moves it to the winning pose over half a
 * second, first killing the tweens on its transform either way.
 */
#include "game/auction/AuctionCameraControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"

void AuctionCameraControl::ResetCamera() {
    // A turn towards a bidder still running would otherwise overwrite the pose set below.
    engine::DOKill(engine::Engine::Get().tweens(), transform());
    gameObject().SetActive(true);
    transform().SetLocalPosition(kStartPosition);
    transform().SetLocalEulerAngles(glm::vec3(0.0f));
}

void AuctionCameraControl::WinCamera() {
    engine::TweenSystem& tweens = engine::Engine::Get().tweens();
    engine::DOKill(tweens, transform());
    engine::DOLocalMove(tweens, transform(), kWinPosition, kMoveSeconds);
    engine::DOLocalRotate(tweens, transform(), kWinEuler, kMoveSeconds);
}
