#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace boot {

// The debug overlay's switch for the frame-rate counter: the button shows only while the debug settings
// ask for the counter, and without the button the counter is hidden too.
class FPSManager : public engine::Component {
public:
    engine::Ref<engine::ui::Button> ToggleButton;
    engine::Ref<engine::GameObject> FPSObject;

    void Toggle();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace boot
