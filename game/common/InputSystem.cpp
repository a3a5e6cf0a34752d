/*
 * Keeps the play or pause state, which Escape flips and GamePause and GameResume set, and passes
 * on cursor lock and throw requests.
 */
#include "game/common/InputSystem.h"

#include "engine/loop/Engine.h"

namespace FPS {

void InputSystem::Update() {
    if (!engine::Engine::Get().input().GetKeyDown(engine::Key::Escape)) return;
    // Any state other than Play becomes Play, so the first Escape from None gives Play and not
    // Pause.
    gameState = gameState == GameState::Play ? GameState::Pause : GameState::Play;
}

void InputSystem::GamePause() {
    gameState = GameState::Pause;
}

void InputSystem::GameResume() {
    gameState = GameState::Play;
}

void InputSystem::CameraLock(bool state) {
    engine::Engine::Get().input().SetCursorLocked(state);
}

void InputSystem::Throw() {
    Interact.Raise();
}

}  // namespace FPS
