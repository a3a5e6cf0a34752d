#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/HoldButton.h"

// The on-screen driving controls: the gas and brake pedals and the two steering buttons. While any of them
// is held it drives the player's vehicle in place of the keys. The brake pedal brakes, then reverses once the
// vehicle stands, as the back key does.
class DrivingPad : public engine::Component {
public:
    engine::Ref<engine::ui::HoldButton> gas;
    engine::Ref<engine::ui::HoldButton> brake;
    engine::Ref<engine::ui::HoldButton> steerLeft;
    engine::Ref<engine::ui::HoldButton> steerRight;

protected:
    void Update() override;
    // Hidden controls hold nothing down.
    void OnDisable() override;
};
