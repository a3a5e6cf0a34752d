#pragma once

#include <memory>

#include "engine/camera/KeyboardLookSource.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/player/FirstPersonController.h"
#include "engine/player/KeyboardMoveSource.h"

namespace autoplay_test {

// Makes `player` a walker like the game's player body (a 1.8 m capsule) fed by the keyboard's move and look
// sources, which are what the bot's keys drive.
inline engine::FirstPersonController& MakeKeyboardWalker(engine::GameObject& player, engine::Engine& engine) {
    auto& capsule = player.AddComponent<engine::CharacterController>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    auto& walker = player.AddComponent<engine::FirstPersonController>();
    walker.SetMoveSource(std::make_shared<engine::KeyboardMoveSource>(engine.input()));
    walker.SetLookSource(std::make_shared<engine::KeyboardLookSource>(engine.input(), engine.time()));
    return walker;
}

}  // namespace autoplay_test
