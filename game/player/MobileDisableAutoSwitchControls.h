#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PlayerInput.h"

// On its first frame tells the player-input component never to change control schemes by itself, so that a
// touch on a phone with a keyboard attached does not swap the on-screen controls away.
class MobileDisableAutoSwitchControls : public engine::Component {
public:
    engine::Ref<engine::PlayerInput> playerInput;  // scene data

protected:
    void Start() override;
};
