/*
 * Builds an on-foot player inside a caller's world, with its controls, popups and fade wired
 * together, and answers whether the player is fully shown or fully hidden. The fixture holds
 * references to objects the world owns, so the world must outlive it.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/common/FadeSystem.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "tests/support/TestWorld.h"

namespace player_tests {

// The on-foot player as the scene sets it up: three children (the body third), its controls, the driving
// controls (hidden) and the screen fade.
struct PlayerFixture {
    explicit PlayerFixture(testing_support::TestWorld& world)
        : player(world.Create("Player").AddComponent<PlayerManager>()),
          cameraRig(world.Create("Camera Rig", &player.transform())),
          hand(world.Create("Hand", &player.transform())),
          body(world.Create("Body", &player.transform())),
          popups(world.Create("Popups").AddComponent<PopupManager>()),
          playerControls(world.Create("Player Controls")),
          vehicleControls(world.Create("Vehicle Controls")),
          fade(world.Create("Fade").AddComponent<FadeSystem>()) {
        // The body child, not the player's root, is what counts as the player's position.
        player.center = body.transform();
        popups.playerControlUI = playerControls;
        popups.vehicleControlUI = vehicleControls;
        vehicleControls.SetActive(false);
        engine::Transform& canvas = engine::ui::CreateElement(world.scene(), "Fade Canvas");
        fade.imgFade = engine::ui::MakeImage(canvas, "imgFade", glm::vec4(0, 0, 0, 1));
        fade.imgFade->SetEnabled(false);
    }

    bool OnFootShown() const {
        return playerControls.activeSelf() && cameraRig.activeSelf() && hand.activeSelf() &&
               body.activeSelf();
    }
    // Not the opposite of OnFootShown: a player with only some parts active fails both, so a
    // half-finished switch is caught either way.
    bool OnFootHidden() const {
        return !playerControls.activeSelf() && !cameraRig.activeSelf() && !hand.activeSelf() &&
               !body.activeSelf();
    }

    // Members are initialised in this order, whatever the constructor's list says. The player
    // comes first because the next three are its children, and moving those would change their
    // child order.
    PlayerManager& player;
    engine::GameObject& cameraRig;
    engine::GameObject& hand;
    engine::GameObject& body;
    PopupManager& popups;
    engine::GameObject& playerControls;
    engine::GameObject& vehicleControls;
    FadeSystem& fade;
};

}  // namespace player_tests
